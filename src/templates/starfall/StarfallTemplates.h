#pragma once

#include "meta/starfall/StarfallMenuBtn.h"
#include "templates/skin/Piece.h"

/// What the star-collecting event lends to the menus.
namespace zelkor {

skin::Piece<StarfallMenuBtn> StarfallMenuButton(Node& parent);

} // namespace zelkor
