/*
 * Shows one avatar of a chest's reward with its number of parts.
 */
#include "meta/avatars/AvatarChestPartListItem.h"

#include "engine/text/Label.h"
#include "meta/avatars/CollectionAvatar.h"

namespace zelkor {

void AvatarChestPartListItem::SetData(const AvatarChestPart& part)
{
    avatarName = part.first;
    count = part.second;
    avatar->SetData(avatarName);
    countLabel->SetText(std::to_string(count));
}

void AvatarChestPartListItem::Clear()
{
    // The handle may be empty by now, as the avatar can be destroyed before its row.
    if (avatar)
        avatar->Clear();
}

} // namespace zelkor
