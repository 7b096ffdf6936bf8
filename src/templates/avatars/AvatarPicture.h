#pragma once

#include "meta/avatars/CollectionAvatar.h"
#include "templates/skin/Piece.h"

namespace zelkor::skin {

/// A square with round corners that waits for an avatar: `AvatarPicture(parent, 200)->SetData("reef3")`. It has no
/// frame, so lay it on a card or a button. A `roundness` of 1 makes it a circle.
Piece<CollectionAvatar> AvatarPicture(Node& parent, float side, float roundness = 0.4f);

} // namespace zelkor::skin
