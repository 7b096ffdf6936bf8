#pragma once

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/features/ProfilePiggyData.h"

namespace zelkor {

/// The player's piggy bank, which fills as adventure levels are won and starts empty again each time it is broken.
class ProfilePiggy : public ProfileModule<ProfilePiggyData> {
public:
    std::string GetModuleName() const override { return "piggy"; }

    bool IsOpenedByLevel() const;
    /// Starts the first filling, unless it has begun. Whoever shows the total calls this first.
    void UpdateLevel();
    /// The first piggy bank, on the level at which it was found.
    bool IsFound() const;

    /// Its window opens by itself once when it is found, and then once for each filling that becomes full.
    bool NeedToShow() const;
    /// Notes that the window has opened.
    void Show();

    /// Grants the total through the reward window, and starts the next filling.
    void Buy();
    void Reset();

    /// Carries the bucks that were granted.
    Signal<int> OnBought;
};

} // namespace zelkor
