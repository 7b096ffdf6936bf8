/*
 * Keeps an event's menu button in step with the connection and the event's countdown. A change in
 * either calls WhenStateChanged, and ShowRunningUntil draws the running state, dimmed while
 * offline. Taps are checked against the connection before they reach OpenEvent.
 */
#include "meta/menu/EventMenuButton.h"

#include "app/Application.h"
#include "core/calendar/Calendar.h"
#include "core/math/Easings.h"
#include "core/net/InternetChecker.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"
#include "ui/dialogs/AlertPanel.h"

namespace zelkor {
namespace {

constexpr float kOfflineAlpha = 0.5f;
constexpr float kPunchTime = 0.5f;
constexpr float kPunchSwell = 0.3f;

} // namespace

void EventMenuButton::Punch()
{
    // Keys or stars can land closer together than one punch lasts, and two tweens would fight over
    // the scale.
    zoomTween.Kill();
    zoomTween = Tween::Value(this, 0, 1, kPunchTime, [this](float value) {
        // The swell is added to 1, so a curve value of 0 leaves the normal size and a value of 1
        // gives 1.3.
        GetNode().SetScale(Easings::PunchParabola(Clamp01(value)) * kPunchSwell + 1);
    });
}

void EventMenuButton::OnCreate()
{
    InternetChecker::onInternetChanged.Add(this, &EventMenuButton::WhenStateChanged);
    timer->SetProvider(&Calendar::GetTime).onComplete.Add(this, &EventMenuButton::WhenStateChanged);
    onTap.Add(this, &EventMenuButton::WhenTap);
    // Sets the first look, as the signals above report only later changes.
    WhenStateChanged();
}

void EventMenuButton::ShowRunningUntil(DateTime end)
{
    const bool isOnline = InternetChecker::lastInternetStatus;
    offlineContainer->SetActive(!isOnline);
    container->alpha = isOnline ? 1 : kOfflineAlpha;

    // A countdown to a time that has passed would complete, and so call this again, on every frame.
    timer->SetKeys("#timer_2b");
    if (Calendar::GetTime() <= end)
        timer->Countdown(end);
    else
        timer->SetElapsed();
}

void EventMenuButton::WhenTap()
{
    // The dimmed button still takes taps, so that it can explain why the event will not open.
    if (!InternetChecker::lastInternetStatus) {
        AlertPanel::Show("#no_wifi_event_message", "#no_wifi_event_header");
        return;
    }
    Application::snd().tapBtn.PlayEffect();
    OpenEvent();
}

} // namespace zelkor
