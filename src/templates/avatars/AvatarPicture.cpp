/*
 * Stacks a backing, a photograph and a hidden question-mark veil, and gives the last two to the
 * avatar component on the backing.
 */
#include "templates/avatars/AvatarPicture.h"

#include "templates/skin/Skin.h"

namespace zelkor::skin {

Piece<CollectionAvatar> AvatarPicture(Node& parent, float side, float roundness)
{
    const Vec2 size{side, side};
    // Roundness is a share of half the side: 200 units at 0.4 give a radius of 40, and at 1 a
    // radius of 100, a circle.
    const float radius = roundness * side / 2;
    const auto backing = Box(parent, Quiet.dark, size, radius);
    const auto photo = Photo(backing, size, radius);
    const auto veil = Box(backing, Quiet.dark.WithAlpha(0.88f), size, radius).Hidden();
    Glyph(veil, "Question", side * 0.46f).Tinted(Quiet.light);

    const auto avatar = backing.With<CollectionAvatar>();
    avatar->image = photo;
    avatar->veil = veil;
    avatar->borderRadius = roundness;
    return avatar;
}

} // namespace zelkor::skin
