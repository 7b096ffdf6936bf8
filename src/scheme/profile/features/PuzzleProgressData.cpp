/*
 * Ties the keys of the frozen puzzle progress to their fields; the key `freezed` is spelled like
 * its field, and changing that text would lose the flag in existing saves.
 */
#include "scheme/profile/features/PuzzleProgressData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<PuzzleProgressData> PuzzleProgressData::kFormatter = {
    {"completedPuzzles", &PuzzleProgressData::completedPuzzles}, {"playedPuzzles", &PuzzleProgressData::playedPuzzles},
    {"currentPuzzle", &PuzzleProgressData::currentPuzzle},       {"startTime", &PuzzleProgressData::startTime},
    {"currentLevel", &PuzzleProgressData::currentLevel},         {"freezed", &PuzzleProgressData::freezed},
    {"freezeLevel", &PuzzleProgressData::freezeLevel},
};

} // namespace zelkor
