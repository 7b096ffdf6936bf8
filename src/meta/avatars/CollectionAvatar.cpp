/*
 * Switches an image between built-in sprites and cached pictures, and draws its state as greyness,
 * rounding and opacity.
 */
#include "meta/avatars/CollectionAvatar.h"

#include <algorithm>

#include "app/Cfg.h"
#include "engine/graphics/RawImage.h"
#include "engine/scene/Node.h"
#include "scheme/config/MainConfigData.h"

namespace zelkor {

void CollectionAvatar::SetData(const std::string& id)
{
    if (!IsAlive() || id == avatarName)
        return;

    // A built-in avatar never reaches ShowAvatar, which would release the old picture. Without
    // this, a late download could still cover the new sprite.
    picture.Release();
    avatarName = id;
    isDefault = std::ranges::count(Cfg::main->defaultAvatars.OrEmpty(), id) > 0;
    if (isDefault)
        image->SetSprite("UI/Profile/Avatars/" + id);
    else
        picture.ShowAvatar(id, *image);
}

void CollectionAvatar::SetState(AvatarState value)
{
    state = value;
    DrawState();
}

void CollectionAvatar::Clear()
{
    picture.Release();
    avatarName.clear();
}

void CollectionAvatar::DrawState()
{
    const Color look = state == AvatarState::Complete  ? complete()
                       : state == AvatarState::Unknown ? unknown()
                                                       : progress();
    image->grey = look.r;
    // Green is a share of half the width: at 0.4 a 100 wide image gets a radius of 20.
    image->SetCornerRadius(look.g * image->GetNode().Size().x / 2).SetAlpha(look.a);
    if (veil)
        veil->SetActive(look.r > 0);
}

} // namespace zelkor
