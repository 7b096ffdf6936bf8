#pragma once

#include <string>
#include <vector>

namespace zelkor {

/// The automatic player. It plays the adventure's levels one after another, a piece a frame and with no animations, and
/// when it stops it reports how many attempts and moves each level took. It does not start on a tutorial board.
class AIController {
public:
    static void ToggleAI();

    /// While it is on, it gets a level's endings in place of the revive offer and the result windows. A level whose
    /// time has run out counts as a stuck one.
    static void NoMoves();
    static void CompleteLevel();

    /// Places the piece of the tray that breaks the most lines, and of equals the one that fits most snugly.
    static void DoMove();

    /// Stops it and forgets the report, as before it first played.
    static void Reset();

    static inline bool aiPlay = false;

private:
    static void CountWin();
    static void NextLevel();
    static void RestartLevel();
    static void StartAdventureLevel();
    static void CompleteTest();
    static void CountMoves();
    static float AverageMoves();

    /// The report.
    static inline std::string sb;
    /// 0 while there is no level to report as complete.
    static inline int currentLevel = 0;
    static inline int retries = 0;
    /// Of each finished attempt at the current level.
    static inline std::vector<float> moves;
};

} // namespace zelkor
