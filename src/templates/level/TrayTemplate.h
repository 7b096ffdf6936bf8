#pragma once

#include "templates/skin/Piece.h"

namespace zelkor {

class LevelBlocks;

/// The slots and the warehouse, which share whatever size the screen gives the tray.
skin::Piece<LevelBlocks> Tray(Node& parent);

} // namespace zelkor
