#pragma once

#include "meta/piggy/PiggyBtn.h"
#include "templates/skin/Piece.h"

/// What the piggy bank lends to the menus.
namespace zelkor {

skin::Piece<PiggyBtn> PiggyButton(Node& parent);

} // namespace zelkor
