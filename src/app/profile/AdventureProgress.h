#pragma once

#include "app/profile/ProfileModule.h"
#include "scheme/level/LevelPackData.h"
#include "scheme/profile/AdventureProgressData.h"

namespace zelkor {

/// The player's place in the numbered levels, and the choice of the level to play.
class AdventureProgress : public ProfileModule<AdventureProgressData> {
public:
    std::string GetModuleName() const override { return "adventure"; }

    bool HasNextLevel() const;

    /// The level in progress. Without one, the current level's replacement or its record in the packs, which loop after
    /// the last level, with the configured goal multiplier. A level that the packs lack is an error.
    LevelData GetCurrentLevelData(bool* isFromCache = nullptr);
    /// The packs' own record of a level, counted from 1.
    LevelData GetConfigLevelData(int levelNumber);

    /// Saves the level in progress; null says that there is none.
    void CacheLevel(Nullable<LevelData> level);
    void CompleteLevel();
    void FailLevel();
    void Revive();

    void Unload() override;

    /// Test levels from the debug console, which are played as the levels 101 to 200, as far as they go.
    Nullable<LevelPackData> debugPackData;

private:
    /// A level's index counts from 0.
    LevelData& PackLevel(int index);

    int packIndex = -1;
    Nullable<LevelPackData> packData;
};

} // namespace zelkor
