/*
 * Pairs keys with members for the achievements document, an ordered list of names with their
 * thresholds.
 */
#include "scheme/config/features/AchievementsData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// With the steps 5, 20 and 50, a counter at 30 has earned two stars.
const RecordFormatter<AchievementSettingsData> AchievementSettingsData::kFormatter = {
    {"name", &AchievementSettingsData::name},
    {"steps", &AchievementSettingsData::steps},
};

const RecordFormatter<AchievementsData> AchievementsData::kFormatter = {
    {"list", &AchievementsData::list},
    {"version", &AchievementsData::version},
};

} // namespace zelkor
