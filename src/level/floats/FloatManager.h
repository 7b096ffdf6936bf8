#pragma once

#include "engine/base/Math.h"

namespace zelkor {

class Node;

/// Cheers a move with texts and pictures from the level's theme, which rise over the board and destroy themselves. A
/// start position is in the parent's own space.
class FloatManager {
public:
    static void ComboUp(int multiplier, Node& parent, Vec2 startPosition);
    static void CheerUp(int linesCount, Node& parent, Vec2 startPosition);
    static void ScoreUp(int points, Node& parent, Vec2 startPosition);
    /// Always at the parent's origin.
    static void FullEmptyUp(Node& parent, Vec2 startPosition);
    static void Record(Node& parent);

    /// Upright and at full size, moved in from the edges of the window if need be.
    static void Place(Node& view, Node& parent, Vec2 startPosition);
};

} // namespace zelkor
