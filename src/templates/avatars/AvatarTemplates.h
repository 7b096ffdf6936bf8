#pragma once

#include "templates/skin/Piece.h"

/// What the avatar event lends to other screens.
namespace zelkor {

class AvatarsMenuBtn;

/// Named avatarsBtn.
skin::Piece<AvatarsMenuBtn> AvatarsMenuButton(Node& parent);

} // namespace zelkor
