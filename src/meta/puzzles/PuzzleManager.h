#pragma once

#include <string_view>

#include "scheme/config/features/PuzzlesData.h"

namespace zelkor {

/// One picture, and how many of its parts are open.
struct PuzzleStateData {
    PuzzleItemData puzzleData;
    int openedParts = 0;
};

/// Knows which jigsaw picture the won levels are opening, one part each. Nothing of it is stored: it all follows from
/// the number of completed adventure levels.
class PuzzleManager {
public:
    static void Init();
    /// Once for each won adventure level.
    static void CompleteLevel();

    /// Whether a part has opened since this was last asked, so that each is revealed once.
    static bool TakeNewPart();

    /// Null for an id that is not configured.
    static const PuzzleItemData* GetPuzzleData(std::string_view id);
    /// The pictures completed under the present rules or the earlier ones, each counted once.
    static int GetCompletedCount();
    /// Forgets the picture and its parts, as before Init.
    static void Reset();

    /// Null once every picture is complete.
    static inline Nullable<PuzzleStateData> currentState;
    /// As it was before the last level won in this run.
    static inline Nullable<PuzzleStateData> previousState;

private:
    static void FreezeDeprecatedLogic();
    static void UpdatePuzzle();

    static inline int currentIndex = 0;
    static inline int openedParts = 0;
    static inline bool hasNewPart = false;
};

} // namespace zelkor
