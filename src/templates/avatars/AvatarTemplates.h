#pragma once

#include "templates/skin/Piece.h"

/// What the avatar event lends to other screens.
namespace zelkor {

class AvatarsMenuBtn;
class AvatarsTabBehaviour;

/// Named avatarsBtn.
skin::Piece<AvatarsMenuBtn> AvatarsMenuButton(Node& parent);

/// The profile's tab of avatars, for a cream ground at least 880 units wide. It fills the parent until it is placed
/// otherwise, and scrolls.
skin::Piece<AvatarsTabBehaviour> BuildAvatarsTab(Node& parent);

} // namespace zelkor
