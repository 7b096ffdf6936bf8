#pragma once

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/ProfileStarfallData.h"

namespace zelkor {

/// The player's stars and prizes in the star-collecting event.
class ProfileStarfall : public ProfileModule<ProfileStarfallData> {
public:
    std::string GetModuleName() const override { return "starfall"; }

    Signal<> onStarsChanged;
};

} // namespace zelkor
