#pragma once

#include <string>
#include <utility>

#include "core/values/OrderedMap.h"
#include "ui/lists/SmallList.h"

namespace zelkor {

class Image;
class Label;

/// An item's id and how many of it.
using BundleEntry = std::pair<std::string, int>;

/// One of a pack's items: its icon and its count.
class BundleListItem : public Component, public IListItem<BundleEntry> {
public:
    void SetData(const BundleEntry& entry) override;

    Image* icon = nullptr;
    Label* label = nullptr;
    bool bigIcons = false;
    /// Of the icon, from the size that it was drawn at.
    float scale = 1;
};

/// All the items of a pack, in the order of the configuration.
class BundleItemList : public SmallList<BundleListItem, BundleEntry> {
public:
    void SetItems(const TextMap<int>& counts) { SetData({counts.begin(), counts.end()}); }
};

} // namespace zelkor
