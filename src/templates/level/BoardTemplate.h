#pragma once

#include "templates/skin/Piece.h"

namespace zelkor {

class LevelPanel;

/// The framed board, with what shakes it, glows around it and floats over it; wires those fields of the screen. Any
/// grid is scaled to fit 1000 units.
skin::Piece<Node> Board(Node& parent, LevelPanel& panel);

} // namespace zelkor
