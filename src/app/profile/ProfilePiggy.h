#pragma once

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/ProfilePiggyData.h"

namespace zelkor {

/// The player's piggy bank.
class ProfilePiggy : public ProfileModule<ProfilePiggyData> {
public:
    std::string GetModuleName() const override { return "piggy"; }

    // TODO: grant the bucks through the reward window, start the next filling and fire OnBought.
    void Buy() {}

    /// Carries the bucks that were granted.
    Signal<int> OnBought;
};

} // namespace zelkor
