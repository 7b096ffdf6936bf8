/*
 * Presents the finished collection and can set its main avatar as the player's. OnShow takes the
 * name and colour from AvatarsManager, so the panel must be shown while that collection is still
 * active and configured.
 */
#include "meta/avatars/AvatarsFinishPanel.h"

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfileAvatars.h"
#include "engine/graphics/Image.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/CollectionAvatar.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AvatarsFinishPanel::Show()
{
    UI::avatarsFinishPanel.Show();
}

void AvatarsFinishPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &AvatarsFinishPanel::WhenClose);
    selectBtn->onTap.Add(this, &AvatarsFinishPanel::WhenSelect);
}

void AvatarsFinishPanel::OnShow(const PanelData&)
{
    Application::snd().eventSuccess.PlayEffect();
    collectionName = AvatarsManager::GetCollectionName();
    bg->SetColor(AvatarsManager::GetCollectionColor());
    collectionLabel->Set(LangKey("#avatars_complete_desc").Add("name", LangKey("#ac_" + collectionName)));
    avatar->SetData(ProfileAvatars::MainAvatarOf(collectionName));
}

void AvatarsFinishPanel::WhenSelect()
{
    // The name kept by OnShow is used, not the manager's, so the choice still works if the event
    // ends while the panel is open.
    Profile::settings.SetAvatar(ProfileAvatars::MainAvatarOf(collectionName));
    WhenClose();
}

} // namespace zelkor
