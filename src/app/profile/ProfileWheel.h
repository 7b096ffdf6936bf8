#pragma once

#include "app/profile/ProfileModule.h"
#include "scheme/profile/ProfileWheelData.h"

namespace zelkor {

/// The player's spins of the wheel of fortune.
class ProfileWheel : public ProfileModule<ProfileWheelData> {
public:
    std::string GetModuleName() const override { return "wheel"; }
};

} // namespace zelkor
