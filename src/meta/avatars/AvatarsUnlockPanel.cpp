/*
 * Carries the avatar's name as the first item of the panel data, from Show to OnShow, which keeps
 * it for the select button.
 */
#include "meta/avatars/AvatarsUnlockPanel.h"

#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "meta/avatars/CollectionAvatar.h"
#include "ui/UI.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void AvatarsUnlockPanel::Show(const std::string& avatar)
{
    UI::avatarsUnlockPanel.Show(avatar);
}

void AvatarsUnlockPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &AvatarsUnlockPanel::WhenClose);
    selectBtn->onTap.Add(this, &AvatarsUnlockPanel::WhenSelect);
}

void AvatarsUnlockPanel::OnShow(const PanelData& data)
{
    avatarName = data.Find<std::string>(0).value_or("");
    avatar->SetData(avatarName);
}

void AvatarsUnlockPanel::WhenSelect()
{
    // Without a name the profile's avatar is left alone, but the window still closes, so whoever
    // waits for its closing can go on.
    if (!avatarName.empty())
        Profile::settings.SetAvatar(avatarName);
    WhenClose();
}

} // namespace zelkor
