/*
 * Shows the running collection with its cover and countdown, or hides the whole block. The
 * calendar's start signal, the end of the countdown and each Init all lead to UpdateView, which
 * asks AvatarsManager afresh.
 */
#include "meta/avatars/album/AvatarEventPromo.h"

#include "app/Application.h"
#include "core/calendar/Calendar.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsPanel.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AvatarEventPromo::Init()
{
    // Any calendar event may raise this; its range is ignored and the avatar event's own phase
    // decides.
    Calendar::onStarted.Add(this, &AvatarEventPromo::WhenEventStarted);
    UpdateView();
}

void AvatarEventPromo::OnCreate()
{
    showBtn->onTap.Add(this, &AvatarEventPromo::WhenTap);
    timer->onComplete.Add(this, &AvatarEventPromo::UpdateView);
    timer->SetProvider(&Calendar::GetTime);
}

void AvatarEventPromo::UpdateView()
{
    const bool isRunning = AvatarsManager::IsActivePhase();
    GetNode().SetActive(isRunning);
    // Past this point an event is active, as the colour and the end time require.
    if (!isRunning)
        return;

    collectionName = AvatarsManager::GetCollectionName();
    bg->SetColor(AvatarsManager::GetCollectionColor());
    coverPicture.ShowCover(collectionName, *cover);
    header->Set(LangKey("#ac_" + collectionName));
    timer->SetKeys("#timer_2b").Countdown(AvatarsManager::GetEndTime());
}

void AvatarEventPromo::WhenTap()
{
    Application::snd().tapBtn.PlayEffect();
    AvatarsPanel::Show();
}

} // namespace zelkor
