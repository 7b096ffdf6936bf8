#pragma once

#include "templates/skin/Piece.h"

namespace zelkor {

class AchievementsTabBehaviour;
class MyAvatar;
class ProfileButton;

/// The player's avatar on a teal tile.
skin::Piece<MyAvatar> MyAvatarTile(Node& parent, float side);

/// Named profileBtn, 124 units wide.
skin::Piece<ProfileButton> ProfileMenuButton(Node& parent);

/// For a cream ground at least 880 units wide. It fills the parent, and scrolls.
skin::Piece<AchievementsTabBehaviour> BuildAchievementsTab(Node& parent);

} // namespace zelkor
