#pragma once

#include "scheme/config/PuzzlesData.h"

namespace zelkor {

struct PuzzleStateData {
    PuzzleItemData puzzleData;
    int openedParts = 0;
};

/// Knows which jigsaw picture the won levels are opening.
// TODO: freeze the old progress, and walk the pictures at start-up and after each won level.
class PuzzleManager {
public:
    static void Init() {}

    /// Null once every picture is complete.
    static inline Nullable<PuzzleStateData> currentState;
};

} // namespace zelkor
