#pragma once

namespace zelkor {

/// Leads a new player through the first game.
// TODO: the tutorial's steps.
class TutorialManager {
public:
    /// Whether the tutorial has taken over, so that no menu is to be shown.
    static bool Start() { return false; }
    static void Abort() {}

    static inline bool isTutorial = false;
};

} // namespace zelkor
