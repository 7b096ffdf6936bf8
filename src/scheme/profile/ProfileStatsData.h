#pragma once

#include "core/json/Record.h"
#include "engine/time/Clock.h"

namespace zelkor {

/// The saved state "stats": facts of the install and its sessions. A new one is an install of this moment and version.
struct ProfileStatsData {
    DateTime installTime = Clock::UtcNow();
    NullableText installVersion = AppVersion();
    int sessionId = 0;
    /// Made at the first load; seeds the orders that are random but fixed for each player.
    NullableText uniqueHash;
    /// The rotator's introduction.
    bool shownBoostersTip = false;
    bool shownLightningTip = false;
    bool shownWarehouseTip = false;

    static const RecordFormatter<ProfileStatsData> kFormatter;

private:
    static std::string AppVersion();
};

} // namespace zelkor
