#pragma once

#include "scheme/level/LevelData.h"

namespace zelkor {

/// The saved state "classic": the endless mode.
struct ClassicProgressData {
    int maxScore = 0;
    /// How often the player has beaten `maxScore`.
    int recordHitedTimes = 0;
    int triesCount = 0;
    /// The game in progress, and how often it has been opened.
    Nullable<LevelData> cachedLevel;
    int currentLevelOpenCount = 0;

    static const RecordFormatter<ClassicProgressData> kFormatter;
};

} // namespace zelkor
