#pragma once

#include "app/profile/ProfileModule.h"
#include "scheme/profile/ProfileStatsData.h"

namespace zelkor {

/// The facts of the install, and the count of its sessions.
class ProfileStats : public ProfileModule<ProfileStatsData> {
public:
    std::string GetModuleName() const override { return "stats"; }

    /// Counts this launch. The first one also makes the player's unique hash.
    void Init();
    /// Reports the session to the statistics server, after counting a new one when `add` is set.
    void IncreaseSession(bool add);
};

} // namespace zelkor
