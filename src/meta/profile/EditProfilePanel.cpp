/*
 * Lets the player pick a nickname and an avatar, holding the choice in the panel until it is
 * saved. A tapped row hands its avatar to SelectAvatar, which refills the list so that the rows
 * can compare themselves with the new choice. Closing without saving leaves the profile's settings
 * as they were.
 */
#include "meta/profile/EditProfilePanel.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfileAvatars.h"
#include "engine/text/TextField.h"
#include "meta/avatars/CollectionAvatar.h"
#include "scheme/config/MainConfigData.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {

void AvatarListItem::OnCreate()
{
    onTap.Add(this, &AvatarListItem::WhenTap);
}

void AvatarListItem::SetData(const std::string& id)
{
    avatarName = id;
    GetNode().SetName(id);
    avatar->SetData(id);
    selected->SetActive(EditProfilePanel::instance->currentAvatar == id);
}

void AvatarListItem::Clear()
{
    avatar->Clear();
}

void AvatarListItem::WhenTap()
{
    Application::snd().tapBtn.PlayEffect();
    EditProfilePanel::instance->SelectAvatar(avatarName);
}

void EditProfilePanel::Show()
{
    UI::editProfilePanel.Show();
}

void EditProfilePanel::OnCreate()
{
    closeBtn->onTap.Add(this, &EditProfilePanel::WhenClose);
    saveBtn->onTap.Add(this, &EditProfilePanel::WhenSave);
}

void EditProfilePanel::OnShow(const PanelData&)
{
    // Set before SelectAvatar, because the rows it fills read the current choice through the
    // instance.
    instance = this;
    nicknameLabel->SetText(Profile::settings.data->nickname.OrEmpty());
    SelectAvatar(Profile::settings.data->avatar.OrEmpty());
}

void EditProfilePanel::OnClose()
{
    list->Clear();
    instance = nullptr;
}

// The avatar comes by value: a tapped row passes its own avatarName, and refilling the list can
// write to that field.
void EditProfilePanel::SelectAvatar(std::string avatar)
{
    // Stored before the list is refilled, or the mark would stay on the previous choice.
    currentAvatar = std::move(avatar);

    // Built-in avatars come first, then those the player has available.
    std::vector<std::string> avatars = Cfg::main->defaultAvatars.OrEmpty();
    const std::vector<std::string> won = Profile::avatars.GetAvailableAvatars();
    avatars.insert(avatars.end(), won.begin(), won.end());
    list->SetData(std::move(avatars));
}

void EditProfilePanel::WhenSave()
{
    Profile::settings.SetNameAndAvatar(nicknameLabel->Text(), currentAvatar);
    WhenClose();
}

} // namespace zelkor
