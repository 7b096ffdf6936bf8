/*
 * Lists the config's default avatars, or none if it has none, then draws the fold.
 */
#include "meta/avatars/album/AvatarStarterBundle.h"

#include "app/Cfg.h"
#include "meta/avatars/AvatarPartsListItem.h"
#include "scheme/config/MainConfigData.h"

namespace zelkor {

void AvatarStarterBundle::Init()
{
    list->SetData(Cfg::main->defaultAvatars.OrEmpty());
    DrawFold();
}

} // namespace zelkor
