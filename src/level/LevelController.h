#pragma once

#include <string>

#include "core/values/OrderedMap.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// The way into a level. It decides between resuming a save and starting afresh, counts opens and tries, and holds the
/// few values of a level that outlive its screen.
class LevelController {
public:
    /// False, showing nothing, when the adventure has no level left. With `hasAvatars` the level holds keys even if
    /// their event is over.
    static bool PlayAdventure(bool hasAvatars);
    /// Resumes the saved game, or starts a new one. Always true.
    static bool PlayClassic();
    static void PlayNewClassic();

    /// Whole seconds since the level was opened.
    static int GetLevelSeconds();
    static std::string GetStatPuzzleName();

    /// Whether the avatar event ran when the adventure level was opened. Only then does the level hold keys.
    static inline bool isAvatarsWasActive = false;
    /// Leaves out tweens, effects and floats, and runs at once the checks that would wait.
    static inline bool skipAnimations = false;
    /// The items of the adventure level that was won last, for the menu to fly in.
    static inline TextMap<int> collected;
    /// In local time.
    static inline DateTime startLevelTime;
};

} // namespace zelkor
