#pragma once

#include "engine/layout/LayoutGroup.h"
#include "meta/avatars/CollectionAvatar.h"
#include "templates/skin/Piece.h"

/// What the event's windows and the album have in common.
namespace zelkor {

/// Four tiles to a row, each `tileWidth` wide. The grid's node also holds their AvatarPartsList.
skin::Piece<GridLayout> AvatarGrid(Node& parent, float tileWidth, float spacing);

/// The two signs under an avatar that is open. The tap belongs to their parent.
skin::Piece<Node> SelectSign(Node& parent, float width);
skin::Piece<Node> SelectedSign(Node& parent, float width);

/// An avatar in a golden frame, `side` units in all, and the crown that marks a collection's main one.
skin::Piece<CollectionAvatar> FramedAvatar(Node& frame, float side);
void Crown(Node& frame, float frameSide);

} // namespace zelkor
