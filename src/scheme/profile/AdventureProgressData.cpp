/*
 * Ties the player's place in the adventure to its JSON keys, with the level in progress nested
 * whole.
 */
#include "scheme/profile/AdventureProgressData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// `totalCompletedLevels` is a method, so its value is derived from `currentLevel` and has no
// member of its own that could disagree.
const RecordFormatter<AdventureProgressData> AdventureProgressData::kFormatter = {
    {"totalCompletedLevels", &AdventureProgressData::totalCompletedLevels},
    {"currentLevel", &AdventureProgressData::currentLevel},
    {"cachedLevel", &AdventureProgressData::cachedLevel},
    {"triesCount", &AdventureProgressData::triesCount},
    {"currentLevelFails", &AdventureProgressData::currentLevelFails},
    {"currentLevelOpenCount", &AdventureProgressData::currentLevelOpenCount},
    {"winStreak", &AdventureProgressData::winStreak},
    {"winStreakAfterRevive", &AdventureProgressData::winStreakAfterRevive},
};

// Level 11 gives 10 completed. Subtracting as unsigned wraps where a signed subtraction would
// overflow: the lowest integer gives the highest, 2147483647.
int AdventureProgressData::totalCompletedLevels() const
{
    // A damaged save can hold the lowest integer.
    return static_cast<int>(static_cast<unsigned>(currentLevel) - 1);
}

} // namespace zelkor
