#pragma once

#include "app/profile/ProfileModule.h"
#include "scheme/profile/ClassicProgressData.h"

namespace zelkor {

/// The endless mode: its best score and the game in progress.
class ClassicProgress : public ProfileModule<ClassicProgressData> {
public:
    std::string GetModuleName() const override { return "classic"; }

    /// Saves the board and raises the best score to the board's. Null ends the game in progress.
    void CacheLevel(Nullable<LevelData> level);
    void RaiseMaxScore(int score);
    /// Counts a game that has beaten the record.
    void RecordHited();
    /// The game in progress, or else a fresh board.
    LevelData GetCurrentLevelData() const;
};

} // namespace zelkor
