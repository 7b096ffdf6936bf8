/*
 * Ties the endless mode's record, counters and game in progress to their JSON keys. The key
 * `recordHitedTimes` is part of the save's format and must keep its spelling.
 */
#include "scheme/profile/ClassicProgressData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<ClassicProgressData> ClassicProgressData::kFormatter = {
    {"maxScore", &ClassicProgressData::maxScore},
    {"recordHitedTimes", &ClassicProgressData::recordHitedTimes},
    {"triesCount", &ClassicProgressData::triesCount},
    {"cachedLevel", &ClassicProgressData::cachedLevel},
    {"currentLevelOpenCount", &ClassicProgressData::currentLevelOpenCount},
};

} // namespace zelkor
