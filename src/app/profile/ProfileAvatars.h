#pragma once

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/ProfileAvatarsData.h"

namespace zelkor {

/// The player's keys and avatar parts, and the state of the collection event.
class ProfileAvatars : public ProfileModule<ProfileAvatarsData> {
public:
    std::string GetModuleName() const override { return "avatars"; }

    Signal<> onItemsChanged;
};

} // namespace zelkor
