/*
 * Ties the install facts, session id, hash and flags of shown tips to their JSON keys, and
 * supplies the application's version.
 */
#include "scheme/profile/ProfileStatsData.h"

#include "core/json/RecordFormatter.h"
#include "engine/platform/Device.h"

namespace zelkor {

const RecordFormatter<ProfileStatsData> ProfileStatsData::kFormatter = {
    {"installTime", &ProfileStatsData::installTime},
    {"installVersion", &ProfileStatsData::installVersion},
    {"sessionId", &ProfileStatsData::sessionId},
    {"uniqueHash", &ProfileStatsData::uniqueHash},
    {"shownBoostersTip", &ProfileStatsData::shownBoostersTip},
    {"shownLightningTip", &ProfileStatsData::shownLightningTip},
    {"shownWarehouseTip", &ProfileStatsData::shownWarehouseTip},
};

// Asks the Device on each call and keeps no copy, so a Device must be available by then.
std::string ProfileStatsData::AppVersion()
{
    return Device::Get().Facts().appVersion;
}

} // namespace zelkor
