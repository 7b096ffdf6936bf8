/*
 * Builds the avatar tile and, on top of it, the profile button of the menu, which adds a tap and a
 * breathing notification mark to the same node.
 */
#include "meta/profile/ProfileButton.h"

#include "meta/profile/MyAvatar.h"
#include "templates/profile/ProfileTemplates.h"
#include "templates/skin/Skin.h"

namespace zelkor {

skin::Piece<MyAvatar> MyAvatarTile(Node& parent, float side)
{
    constexpr float kLip = 10;
    constexpr float kRim = 9;
    const auto tile = skin::Plate(parent, skin::Teal, {side, side + kLip}).Named("myAvatar").With<MyAvatar>();
    // For a side of 124 the photo is 106 wide, its centre 62 from the top, so the rim is 9 all
    // round and the lip of 10 stays free below.
    tile->image = skin::Photo(tile, Vec2(side - 2 * kRim), 20 + side / 16).AtTop(side / 2).Named("image");
    return tile;
}

skin::Piece<ProfileButton> ProfileMenuButton(Node& parent)
{
    // The second name replaces the one given by the tile.
    const auto button = MyAvatarTile(parent, 124).Tappable<ProfileButton>().Named("profileBtn");
    const auto mark = skin::Badge(button).AtTopRight(6, 8).Named("notificationMark");
    skin::Breathe(mark);
    button->notificationMark = mark;
    return button;
}

} // namespace zelkor
