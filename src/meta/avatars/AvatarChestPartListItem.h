#pragma once

#include <string>
#include <utility>

#include "ui/lists/SmallList.h"

namespace zelkor {

class CollectionAvatar;
class FlyingItem;
class Label;

/// An avatar's id and a number of its parts.
using AvatarChestPart = std::pair<std::string, int>;

/// One line of a chest's reward.
class AvatarChestPartListItem : public Component, public IListItem<AvatarChestPart> {
public:
    void SetData(const AvatarChestPart& part) override;
    void Clear() override;

    /// What flies is destroyed as it lands, and may take the rest with it.
    Handle<FlyingItem> flying;
    Handle<CollectionAvatar> avatar;
    Handle<Label> countLabel;

    std::string avatarName;
    int count = 0;
};

using AvatarChestPartsList = SmallList<AvatarChestPartListItem, AvatarChestPart>;

} // namespace zelkor
