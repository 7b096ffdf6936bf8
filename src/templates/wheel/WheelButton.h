#pragma once

#include "meta/wheel/WheelBtn.h"
#include "templates/skin/Piece.h"

namespace zelkor {

/// For the menus' row of events.
skin::Piece<WheelBtn> WheelButton(Node& parent);

} // namespace zelkor
