/*
 * Fills one collection's block from the config and the profile's avatar list, then draws its total
 * and its fold.
 */
#include "meta/avatars/album/AvatarCollectionItem.h"

#include "app/Cfg.h"
#include "app/profile/features/ProfileAvatars.h"
#include "core/utils/ColorUtils.h"
#include "engine/graphics/Image.h"
#include "meta/avatars/AvatarPartsListItem.h"
#include "meta/avatars/album/MainAvatar.h"
#include "scheme/config/features/AvatarsData.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AvatarCollectionItem::SetData(const std::string& collection)
{
    collectionName = collection;
    // A collection without settings leaves the header, background and list as they were; the steps
    // after this block run regardless.
    if (const AvatarCollectionData* settings = Cfg::avatars->collections.OrEmpty().Find(collection)) {
        header->Set(LangKey("#ac_" + collection));
        background->SetColor(ColorUtils::NumberToRGB(settings->color));
        list->SetData(ProfileAvatars::AvatarsOf(collection));
    }
    mainAvatar->SetData(collection);
    list->ShowTotalOn(*progressBar);
    DrawFold();
}

void AvatarCollectionItem::Clear()
{
    list->Clear();
    DrawFold();
}

void AvatarCollectionItem::WhenOpen()
{
    // Toggling an unfolded block would fold it, so a repeated call does nothing.
    if (!state)
        WhenToggle();
}

} // namespace zelkor
