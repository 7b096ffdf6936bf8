#pragma once

#include "meta/bank/BundleItemList.h"
#include "templates/skin/Skin.h"

/// What the bank and the offers share.
namespace zelkor::skin {

/// A row of a pack's items on cream, each an icon of `side` units over its count. It grows with them.
Piece<BundleItemList> BundleItems(Node& parent, float side = 128, float spacing = 24);

/// A picture of bucks, from a bundle (1) to a full safe (6).
Piece<Image> BucksHeap(Node& parent, int size, float side);

} // namespace zelkor::skin
