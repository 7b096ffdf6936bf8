#pragma once

#include "core/json/Record.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// The saved state "puzzle": what the player had under the earlier puzzle rules, frozen once at start-up.
struct PuzzleProgressData {
    NullableList<std::string> completedPuzzles = kEmpty;
    NullableList<std::string> playedPuzzles = kEmpty;
    NullableText currentPuzzle;
    DateTime startTime;
    int currentLevel = 0;
    bool freezed = false;
    /// The adventure levels that were completed when it froze.
    int freezeLevel = 0;

    static const RecordFormatter<PuzzleProgressData> kFormatter;
};

} // namespace zelkor
