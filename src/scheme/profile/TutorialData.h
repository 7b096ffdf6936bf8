#pragma once

#include "core/json/Record.h"

namespace zelkor {

/// Hints that are shown once, outside the tutorial's steps.
enum class SideTips { MainMenuAdventureHand };

/// The saved state "tutorial".
struct TutorialData {
    bool aborted = false;
    bool completed = false;
    /// The step in progress, from 1; 0 before the tutorial has begun.
    int step = 0;
    /// Bit n is set once the side tip numbered n has been shown.
    int sideTips = 0;

    static const RecordFormatter<TutorialData> kFormatter;
};

} // namespace zelkor
