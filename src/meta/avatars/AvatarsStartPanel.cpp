/*
 * Fills the announcement from the running event each time it is shown, and closes it by a tap or
 * when the countdown completes. The continue button also tries to start the adventure level.
 */
#include "meta/avatars/AvatarsStartPanel.h"

#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "core/calendar/Calendar.h"
#include "engine/graphics/Image.h"
#include "level/LevelController.h"
#include "meta/avatars/AvatarsManager.h"
#include "ui/UI.h"
#include "ui/components/CountdownTimer.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AvatarsStartPanel::Show()
{
    UI::avatarsStartPanel.Show();
}

void AvatarsStartPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &AvatarsStartPanel::WhenClose);
    continueBtn->onTap.Add(this, &AvatarsStartPanel::WhenContinue);
    timer->onComplete.Add(this, &AvatarsStartPanel::WhenTimerComplete);
    timer->SetProvider(&Calendar::GetTime);
}

// Needs an active event, since the colour and the end time are errors without one. The name is
// read first because the cover and the header's language key are both built from it.
void AvatarsStartPanel::OnShow(const PanelData&)
{
    collectionName = AvatarsManager::GetCollectionName();
    bg->SetColor(AvatarsManager::GetCollectionColor());
    coverPicture.ShowCover(collectionName, *cover);
    header->Set(LangKey("#ac_" + collectionName));
    timer->SetKeys("#timer_2b").Countdown(AvatarsManager::GetEndTime());
    levelLabel->Set(LangKey("#menu_adventure_lvl").Add("level", Profile::adventure.data->currentLevel));
}

void AvatarsStartPanel::WhenContinue()
{
    WhenClose();
    // If no level starts, the menus stay open, so the player is left with somewhere to go.
    if (!LevelController::PlayAdventure(false))
        return;
    UI::adventureMenuPanel.Close();
    UI::mainMenuPanel.Close();
}

} // namespace zelkor
