/*
 * Ties the saved achievement counters to their JSON keys: one table for a single name with its
 * value, another for the list that holds them.
 */
#include "scheme/profile/AchievementsProgressData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<AchievementProgressData> AchievementProgressData::kFormatter = {
    {"name", &AchievementProgressData::name},
    {"value", &AchievementProgressData::value},
};

const RecordFormatter<AchievementsProgressData> AchievementsProgressData::kFormatter = {
    {"progresses", &AchievementsProgressData::progresses},
};

} // namespace zelkor
