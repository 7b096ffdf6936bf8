#pragma once

namespace zelkor {

/// The automatic player.
// TODO: play levels, and report on them.
class AIController {
public:
    static void ToggleAI() {}
    /// While it is on, it gets a level's two endings in place of the revive offer and the result windows.
    static void NoMoves() {}
    static void CompleteLevel() {}

    static inline bool aiPlay = false;
};

} // namespace zelkor
