/*
 * Makes the row of a pack's items, whose entries are built from a template at the wished size, and
 * the pictures of bucks.
 */
#include "templates/bank/BundleParts.h"

namespace zelkor::skin {
namespace {

constexpr float kSmallIconSide = 128;
constexpr float kBigIconSide = 384;

void BuildBundleListItem(Node& root, float side)
{
    constexpr float kCountHeight = 60;
    auto& item = root.SetSize({side, side + kCountHeight}).Add<BundleListItem>();
    item.bigIcons = side > kSmallIconSide;
    // The scale is relative to the icon set chosen above: a side of 96 uses small icons at 0.75,
    // while 192 uses big ones at 0.5. Exactly 128 still counts as small.
    item.scale = side / (item.bigIcons ? kBigIconSide : kSmallIconSide);
    item.icon = Picture(root, {}, side).AtTop(side / 2);
    item.label = Text(root, {}, Ink(44), {side + 24, kCountHeight}).AtBottom(kCountHeight / 2);
}

} // namespace

Piece<BundleItemList> BundleItems(Node& parent, float side, float spacing)
{
    const auto list = Row(parent, spacing).Named("items").With<BundleItemList>();
    // `side` is captured by value because the template runs after this function has returned.
    list->itemTemplate = {"BundleListItem", [side](Node& root) { BuildBundleListItem(root, side); }};
    return list;
}

Piece<Image> BucksHeap(Node& parent, int size, float side)
{
    return Picture(parent, fmt::format("UI/Bank/Bucks{}", size), side);
}

} // namespace zelkor::skin
