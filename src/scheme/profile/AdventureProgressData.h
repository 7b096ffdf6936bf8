#pragma once

#include "scheme/level/LevelData.h"

namespace zelkor {

/// The saved state "adventure": the player's place in the numbered levels.
struct AdventureProgressData {
    int totalCompletedLevels() const;

    /// The level to play next, from 1.
    int currentLevel = 1;
    /// The level in progress.
    Nullable<LevelData> cachedLevel;
    /// Fresh starts, over all levels.
    int triesCount = 0;
    int currentLevelFails = 0;
    int currentLevelOpenCount = 0;
    int winStreak = 0;
    /// Unlike `winStreak`, a revive ends it too.
    int winStreakAfterRevive = 0;

    static const RecordFormatter<AdventureProgressData> kFormatter;
};

} // namespace zelkor
