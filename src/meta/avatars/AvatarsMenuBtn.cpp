/*
 * Wires a menu button to the avatar event: a start or end of the event and a change of the avatar
 * items both lead to WhenStateChanged, which hides the button or refreshes its key count and
 * countdown.
 */
#include "meta/avatars/AvatarsMenuBtn.h"

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "engine/scene/Node.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsPanel.h"
#include "scheme/config/features/AvatarsData.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AvatarsMenuBtn::OnCreate()
{
    AvatarsManager::onStateChanged.Add(this, &AvatarsMenuBtn::WhenStateChanged);
    Profile::avatars.onItemsChanged.Add(this, &AvatarsMenuBtn::WhenStateChanged);
    EventMenuButton::OnCreate();
}

void AvatarsMenuBtn::WhenStateChanged()
{
    // With onlyActivePhase set, the button goes when the active phase ends; otherwise it stays
    // until the event is stopped.
    const bool isShown = onlyActivePhase ? AvatarsManager::IsActivePhase() : AvatarsManager::IsActive();
    GetNode().SetActive(isShown);
    // GetEndTime below is an error without an active event, so a hidden button must stop here.
    if (!isShown)
        return;

    keysLabel->Set(LangKey("#avatars_progress")
                       .Add("current", AvatarsManager::GetKeysCount())
                       .Add("total", Cfg::avatars->keysToOpen));
    ShowRunningUntil(AvatarsManager::GetEndTime());
}

void AvatarsMenuBtn::OpenEvent()
{
    AvatarsPanel::Show();
}

} // namespace zelkor
