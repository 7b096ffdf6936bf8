#pragma once

#include "templates/skin/Piece.h"

namespace zelkor {

class LevelBoosters;

/// The three booster buttons in a row, 560 by 170 units. Their speech bubbles rise above it.
skin::Piece<LevelBoosters> BoostersBar(Node& parent);

} // namespace zelkor
