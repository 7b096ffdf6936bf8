/*
 * Shows the wheel's button with the spins left, or a countdown when there are none. UpdateView
 * decides the state and runs at creation, on a change of the wheel's state and when the countdown
 * ends. The isActive flag it sets also tells OnFrame whether to turn the little wheel, whose speed
 * is drawn anew at intervals.
 */
#include "meta/wheel/WheelBtn.h"

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfileWheel.h"
#include "core/calendar/Calendar.h"
#include "core/math/RNG.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "meta/wheel/WheelManager.h"
#include "meta/wheel/WheelPanel.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"

namespace zelkor {
namespace {

constexpr float kSlowestDrift = 20;
constexpr float kFastestDrift = 40;

} // namespace

void WheelBtn::OnCreate()
{
    onTap.Add(this, &WheelBtn::WhenTap);
    // The clock and the listener are set before UpdateView, which may start the countdown.
    timer->SetProvider(&Calendar::GetTime).onComplete.Add(this, &WheelBtn::UpdateView);
    WheelManager::onStateChanged.Add(this, &WheelBtn::UpdateView);
    UpdateView();
    ChangeSpeed();
    DelayedCall::Every(this, &WheelBtn::ChangeSpeed, Seconds(WheelDrift::kChangeInterval));
}

void WheelBtn::OnFrame()
{
    if (!isActive)
        return;
    angle += drift.Advance(Scene::DeltaTime());
    // One subtraction is enough at these speeds: 359.5 plus 0.8 gives 360.3, which becomes 0.3
    // without a visible jump.
    if (angle > 360)
        angle -= 360;
    wheel->SetRotation(-angle);
}

void WheelBtn::UpdateView()
{
    ProfileWheel& spins = Profile::wheel;
    const bool isOpened = spins.IsOpenedByLevel();
    GetNode().SetActive(isOpened);
    // A hidden button must not hold a place in the row.
    isActive = isOpened && spins.HasSpins();
    if (!isOpened)
        return;

    // GetSpinsCount is taken off the total, so 3 in total and a count of 1 show 2.
    counter->SetText(std::to_string(spins.GetTotalSpins() - spins.GetSpinsCount()));
    activeState->SetActive(isActive);
    lockedState->SetActive(!isActive);
    if (!isActive)
        timer->SetKeys("#timer_2b").Countdown(spins.GetRefreshDate());
}

void WheelBtn::WhenTap()
{
    Application::snd().tapBtn.PlayEffect();
    WheelPanel::Show();
}

void WheelBtn::ChangeSpeed()
{
    // Sets just the required speed, between 20 and 40; the angle itself moves by what
    // drift.Advance returns in OnFrame.
    drift.requiredSpeed = RNG::FloatRange(kSlowestDrift, kFastestDrift);
}

} // namespace zelkor
