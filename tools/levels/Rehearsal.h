#pragma once

namespace zelkor {

struct Draft;

struct Outcome {
    float winRate = 0;
    /// Over the attempts that were won.
    float meanMoves = 0;
    /// Nineteen wins in twenty take no more moves than this.
    int longWin = 0;
};

/// Plays a draft as the automatic player would, with the game's own emitters and board arithmetic but only a sketch of
/// its other rules. That is quick enough to sift thousands of drafts; zelkor-autoplay has the last word on the packs.
Outcome Rehearse(const Draft& draft, int attempts);

} // namespace zelkor
