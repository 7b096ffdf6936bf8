#pragma once

#include "meta/piggy/PiggyBtn.h"
#include "templates/skin/Piece.h"

namespace zelkor {

skin::Piece<PiggyBtn> PiggyButton(Node& parent);

} // namespace zelkor
