#include "meta/avatars/AvatarsMenuBtn.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "core/calendar/Calendar.h"
#include "core/math/Easings.h"
#include "core/net/InternetChecker.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsPanel.h"
#include "scheme/config/AvatarsData.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"
#include "ui/dialogs/AlertPanel.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

constexpr float kOfflineAlpha = 0.5f;
constexpr float kPunchTime = 0.5f;
constexpr float kPunchSwell = 0.3f;

} // namespace

void AvatarsMenuBtn::Punch()
{
    zoomTween.Kill();
    zoomTween = Tween::Value(this, 0, 1, kPunchTime, [this](float value) {
        GetNode().SetScale(Easings::PunchParabola(Clamp01(value)) * kPunchSwell + 1);
    });
}

void AvatarsMenuBtn::OnCreate()
{
    for (Signal<>* signal : {&InternetChecker::onInternetChanged, &AvatarsManager::onStateChanged,
                             &Profile::avatars.onItemsChanged, &timer->onComplete})
        signal->Add(this, &AvatarsMenuBtn::WhenStateChanged);
    onTap.Add(this, &AvatarsMenuBtn::WhenTap);
    timer->SetProvider(&Calendar::GetTime);
    WhenStateChanged();
}

void AvatarsMenuBtn::WhenStateChanged()
{
    const bool isShown = onlyActivePhase ? AvatarsManager::IsActivePhase() : AvatarsManager::IsActive();
    GetNode().SetActive(isShown);
    if (!isShown)
        return;

    const bool isOnline = InternetChecker::lastInternetStatus;
    offlineContainer->SetActive(!isOnline);
    container->alpha = isOnline ? 1 : kOfflineAlpha;
    keysLabel->Set(LangKey("#avatars_progress")
                       .Add("current", AvatarsManager::GetKeysCount())
                       .Add("total", Cfg::avatars->keysToOpen));

    // A countdown to a time that has passed would complete, and so call this again, on every frame.
    timer->SetKeys("#timer_2b");
    if (Calendar::GetTime() <= AvatarsManager::GetEndTime())
        timer->Countdown(AvatarsManager::GetEndTime());
    else
        timer->SetElapsed();
}

void AvatarsMenuBtn::WhenTap()
{
    if (!InternetChecker::lastInternetStatus) {
        AlertPanel::Show("#no_wifi_event_message", "#no_wifi_event_header");
        return;
    }
    Application::snd().tapBtn.PlayEffect();
    AvatarsPanel::Show();
}

} // namespace zelkor
