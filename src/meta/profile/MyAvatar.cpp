#include "meta/profile/MyAvatar.h"

#include <algorithm>

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "engine/graphics/RawImage.h"
#include "engine/text/Label.h"
#include "scheme/config/MainConfigData.h"

namespace zelkor {
namespace {

bool IsBuiltIn(const std::string& avatar)
{
    return std::ranges::count(Cfg::main->defaultAvatars.OrEmpty(), avatar) > 0;
}

void ShowBuiltIn(const std::string& avatar, RawImage& image)
{
    image.SetSprite("UI/Profile/Avatars/" + avatar);
}

} // namespace

void MyAvatar::OnCreate()
{
    Profile::settings.onAvatarChanged.Add(this, &MyAvatar::Refresh);
    Refresh();
}

void MyAvatar::Refresh()
{
    picture.Release();
    // A built-in avatar stays in view while the next one loads; a fetched one has just been let go.
    if (!IsBuiltIn(avatarName))
        ShowBuiltIn("default", *image);

    avatarName = Profile::settings.data->avatar.OrEmpty();
    if (IsBuiltIn(avatarName))
        ShowBuiltIn(avatarName, *image);
    else
        picture.ShowAvatar(avatarName, *image);

    if (label)
        label->SetText(Profile::settings.data->nickname.OrEmpty());
}

} // namespace zelkor
