#pragma once

#include "meta/starfall/StarfallMenuBtn.h"
#include "templates/skin/Piece.h"

namespace zelkor {

skin::Piece<StarfallMenuBtn> StarfallMenuButton(Node& parent);

} // namespace zelkor
