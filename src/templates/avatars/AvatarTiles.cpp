/*
 * Makes the pieces that avatar screens share: a grid that builds its tiles from a template, the
 * signs under an avatar, and the golden frame with its crown. Sizes follow from the width or side
 * that the caller passes, so one drawing serves several windows.
 */
#include "templates/avatars/AvatarTiles.h"

#include "meta/avatars/AvatarPartsListItem.h"
#include "templates/avatars/AvatarPicture.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr float kSignHeight = 56;
constexpr float kTileRim = 12;
constexpr float kTileFoot = 66;

void BuildTile(Node& root, float width)
{
    // A tile 222 wide holds a picture of 198, and AvatarGrid makes it 222 + 66 = 288 tall to leave
    // room for the foot.
    const float side = width - 2 * kTileRim;
    const auto tile = skin::Place(root).Tappable<AvatarPartsListItem>();
    skin::Card(tile).Stretch();
    tile->avatar = skin::AvatarPicture(tile, side, 0.28f).AtTop(kTileRim + side / 2);

    const auto foot = skin::Group(tile).AtBottom(44);
    // The bar and both signs share one spot in the foot, so they are alternatives: the tile's item
    // holds all three and they cover each other if shown together.
    tile->progressBar = skin::Bar(foot, {side, 52}, skin::Green);
    tile->selectBtn = SelectSign(foot, side);
    tile->selected = SelectedSign(foot, side);
}

} // namespace

skin::Piece<GridLayout> AvatarGrid(Node& parent, float tileWidth, float spacing)
{
    const auto grid = skin::Grid(parent, 4, {tileWidth, tileWidth + kTileFoot}, {spacing, spacing}).Named("list");
    // The width is captured by value, because tiles are built from the template after this method
    // has returned.
    grid.With<AvatarPartsList>()->itemTemplate = {"avatarTile", [=](Node& root) { BuildTile(root, tileWidth); }};
    return grid;
}

skin::Piece<Node> SelectSign(Node& parent, float width)
{
    const auto sign = skin::Group(parent).Named("selectSign");
    skin::Plate(sign, skin::Blue, {width, kSignHeight});
    skin::Text(sign, "#avatars_select", skin::Outlined(skin::Blue, 34), {width - 8, 46}).At(0, 3);
    return sign;
}

skin::Piece<Node> SelectedSign(Node& parent, float width)
{
    const auto sign = skin::Group(parent).Named("selectedSign");
    skin::Pill(sign, skin::Green.base, {width, kSignHeight - 8});
    skin::Glyph(sign, "Check", 46);
    return sign;
}

skin::Piece<CollectionAvatar> FramedAvatar(Node& frame, float side)
{
    skin::Picture(frame, "UI/Avatars/Frame", side);
    // The picture is 86% of the frame's side, so the golden rim shows around it.
    return skin::AvatarPicture(frame, side * 0.86f, 0.36f).At(0, side * 0.012f);
}

void Crown(Node& frame, float frameSide)
{
    skin::Icon(frame, "Crown", frameSide * 0.42f).At(-frameSide * 0.42f, frameSide * 0.46f).Rotated(28);
}

} // namespace zelkor
