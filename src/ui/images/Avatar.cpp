/*
 * Requests the picture with an empty handler, so the only effect is on the cache.
 */
#include "ui/images/Avatar.h"

#include "app/Cfg.h"
#include "scheme/config/features/AvatarsData.h"
#include "ui/images/ImageCache.h"

namespace zelkor {

void Avatar::SetAvatar(std::string name)
{
    avatarName = std::move(name);
    ImageCache::Get(avatarName + ".png", ImageCache::kAvatarsFolder, Cfg::avatars->remoteFolder.OrEmpty(), {});
}

} // namespace zelkor
