/*
 * Runs the wheel's window as a small state machine. Showing it passes through UpdateSectors, which
 * reloads the slices from the profile, straight into Idle; Spin records its result, tweens
 * wheelAngle, and goes by way of Spining and ReceivePrize back to UpdateSectors. OnFrame puts that
 * angle on the screen. A won item stays promised until ReleasePrize clears isPrizeOwed, so either
 * the dialog or PayPrize has it credited, not both.
 */
#include "meta/wheel/WheelPanel.h"

#include <cmath>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/features/ProfileWheel.h"
#include "core/calendar/Calendar.h"
#include "core/math/RNG.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "meta/wheel/WheelManager.h"
#include "services/ads/AdsController.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"
#include "ui/components/TapHandler.h"
#include "ui/dialogs/GiveItemPanel.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

constexpr float kSlowestDrift = 2;
constexpr float kFastestDrift = 8;

constexpr float kSpinTime = 7.5f;
constexpr float kSpinDegrees = 3600;
constexpr TimeSpan kPrizeTime = 1s;
constexpr const char* kAccrualType = "earned";

/// The share of a sector that passes before its peg meets the pointer.
constexpr float kPegReach = 0.8f;
constexpr float kTickerSwing = 60;
constexpr float kTickerSpring = 8;

} // namespace

void WheelPanel::Show()
{
    // An empty wheel must stop here: OnShow gets the sector angle by dividing 360 by the number of
    // slots.
    if (WheelManager::IsConfigured())
        UI::wheelPanel.Show();
}

void WheelPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &WheelPanel::WhenClose);
    infoBtn->onTap.Add(this, &WheelPanel::WhenInfo);
    // The three share one handler, which asks the profile, not the button, whether the spin is
    // free.
    for (TapHandler* button : {wheelBtn, freeBtn, adBtn})
        button->onTap.Add(this, &WheelPanel::WhenSpinTap);
    timer->SetProvider(&Calendar::GetTime).onComplete.Add(this, &WheelPanel::WhenCountdownEnded);
}

void WheelPanel::OnShow(const PanelData&)
{
    Application::snd().windowOpen.PlayEffect();
    sectorAngle = WheelSector::GetAngle();
    halfSectorAngle = sectorAngle / 2;
    infoBtn->GetNode().SetActive(!Cfg::wheel->infoUrl.IsNullOrEmpty());
    SetState(WheelState::UpdateSectors);
}

void WheelPanel::OnFrame()
{
    const float step = Scene::DeltaTime();
    if (state == WheelState::Idle) {
        // The wheel drifts until its first spin, and afterwards rests where it stopped.
        if (firstSpin)
            wheelAngle += drift.Advance(step);
        // A spin leaves the angle thousands of degrees up, and one turn comes off per frame: 3690
        // reaches 90 after ten idle frames. Whole turns do not show.
        if (wheelAngle > 360)
            wheelAngle -= 360;
    }
    UpdateTicker(step);
    ticker->SetRotation(tickerAngle);
    wheel->SetRotation(-wheelAngle);
}

void WheelPanel::OnPause(bool paused)
{
    // A paused game may be ended without another frame.
    if (paused)
        PayPrize();
}

void WheelPanel::SetState(WheelState next)
{
    // Each entry into Idle starts a repeating call, so the previous one has to go first.
    DelayedCall::Remove(this, &WheelPanel::ChangeSpeed);
    state = next;
    switch (state) {
    case WheelState::Idle:
        ChangeSpeed();
        UpdateSpinState();
        DelayedCall::Every(this, &WheelPanel::ChangeSpeed, Seconds(WheelDrift::kChangeInterval));
        break;
    case WheelState::Spining: firstSpin = false; break;
    case WheelState::ReceivePrize: UpdateSpinState(); break;
    case WheelState::UpdateSectors:
        UpdateSectors();
        // The nested call has already made the state Idle when it returns, so UpdateSectors never
        // lasts until the next frame.
        SetState(WheelState::Idle);
        break;
    }
}

void WheelPanel::ChangeSpeed()
{
    drift.requiredSpeed = RNG::FloatRange(kSlowestDrift, kFastestDrift);
}

void WheelPanel::UpdateSectors()
{
    Profile::wheel.RefreshWheel();
    std::vector<WheelSectorInfo> infos;
    for (int index = 0; index < std::ssize(*Cfg::wheel->slots); ++index)
        infos.push_back(WheelSectorInfo::OfSlot(index));
    sectors->SetData(std::move(infos));
}

void WheelPanel::UpdateSpinState()
{
    ProfileWheel& spins = Profile::wheel;
    const bool isFree = spins.IsFreeSpin();
    const bool hasSpins = spins.HasSpins();
    freeBtn->GetNode().SetActive(isFree);
    adBtn->GetNode().SetActive(!isFree && hasSpins);
    noSpinsContainer->SetActive(!hasSpins);
    spinLabel->GetNode().SetActive(hasSpins);
    spinLabel->Set(
        LangKey("#wheel_prize_received").Add("current", spins.GetSpinsCount()).Add("total", spins.GetTotalSpins()));
    if (!isFree)
        timer->SetKeys("#timer_2b").Countdown(spins.GetRefreshDate());
}

void WheelPanel::UpdateTicker(float step)
{
    // Sector edges lie half a sector off the multiples of the sector angle. With eight slots, an
    // angle of 40 gives (40 - 22.5) / 45, or 0.39 of the way to the next edge.
    const float passed = (wheelAngle - halfSectorAngle) / sectorAngle;
    const float share = passed - std::floor(passed);
    if (share <= kPegReach) {
        isTickerFree = true;
        // Clamped so that a long frame cannot throw the pointer past its rest: 0.05 seconds take
        // off 0.4 of its angle, 0.125 or more take off all of it.
        tickerAngle -= tickerAngle * Clamp01(kTickerSpring * step);
        return;
    }

    tickerAngle = (share - kPegReach) / kPegReach * kTickerSwing;
    // The flag falls on the first frame of contact, so a peg gives one tap however many frames it
    // touches.
    if (std::exchange(isTickerFree, false) && state == WheelState::Spining)
        Haptics::Play(Haptic::Light);
}

WheelSector& WheelPanel::GetSector(int index) const
{
    return *sectors->items.at(index);
}

void WheelPanel::WhenClose()
{
    if (state != WheelState::Idle)
        return;
    Application::snd().tapBtn.PlayEffect();
    Close();
}

void WheelPanel::WhenInfo()
{
    Application::OpenURL(Cfg::wheel->infoUrl.OrEmpty());
}

void WheelPanel::WhenSpinTap()
{
    // Spin checks the state itself, but an advertisement must not start for a spin that would then
    // be refused.
    if (Profile::wheel.IsFreeSpin())
        Spin();
    else if (state == WheelState::Idle && Profile::wheel.HasSpins())
        AdsController::ShowRewarded(AdContext::AdSpin, {this, &WheelPanel::Spin});
}

void WheelPanel::WhenCountdownEnded()
{
    if (state == WheelState::Idle && Profile::wheel.GetSpinsCount() == 0)
        UpdateSectors();
    UpdateSpinState();
}

void WheelPanel::Spin()
{
    // Needed even after WhenSpinTap, as the rewarded advertisement calls back later, when the
    // state or the spins may have changed.
    if (state != WheelState::Idle || !Profile::wheel.HasSpins())
        return;

    // Midnight may have passed unseen, and taken yesterday's prizes with it.
    if (Profile::wheel.GetSpinsCount() == 0)
        UpdateSectors();

    // Read before the profile records the spin, which may use up the free one.
    isFreeSpin = Profile::wheel.IsFreeSpin();
    WheelSpinResult result = Profile::wheel.Spin();
    luckIndex = result.luckyIndex;
    increaseSlots = std::move(result.upgraded);
    // A copy, so the count stays that of the old level when LevelUp refreshes the sector.
    prize = GetSector(luckIndex).GetInfo();
    isPrizeOwed = prize.data->IsItem();
    if (isPrizeOwed)
        Profile::items.Promise(*prize.data->give, prize.GetCount());

    Application::snd().wheelSpin.PlayEffect();
    SetState(WheelState::Spining);
    Tween::Value(this, wheelAngle, PickStopAngle(), kSpinTime, [this](float angle) { wheelAngle = angle; })
        .SetEase(Ease::OutQuart)
        .OnComplete(this, &WheelPanel::WhenSpinComplete);
}

// Lands inside the won sector after whole turns, so luckIndex must be set first. From 100, with
// eight slots and index 2, 3700 / 360 rounds to 10; the sector begins at 3600 - 22.5 + 90 =
// 3667.5, and up to 44 random degrees are added, one short of its end.
float WheelPanel::PickStopAngle() const
{
    const float turns = std::nearbyint((wheelAngle + kSpinDegrees) / 360);
    return turns * 360 - halfSectorAngle + sectorAngle * float(luckIndex) + RNG::FloatRange(0, sectorAngle - 1);
}

void WheelPanel::WhenSpinComplete()
{
    Haptics::Play(Haptic::Success);
    // Without clovers the round ends by itself; otherwise each arrival calls FinishSoon.
    if (increaseSlots.empty())
        FinishSoon();
    for (const int index : increaseSlots)
        FlyClover(index);
    if (prize.data->IsItem())
        ShowPrize();

    GetSector(luckIndex).LevelUp();
    Application::snd().wheelPrize.PlayEffect();
    confetti->Play();
    SetState(WheelState::ReceivePrize);
}

void WheelPanel::FlyClover(int index)
{
    auto& flier = clover.Instantiate<CloverFlyingItem>(GetNode());
    Node& node = flier.GetNode().SetWorldPosition(GetSector(luckIndex).icon->GetNode().WorldPosition());
    const auto whenArrived = [this, index, &node] {
        if (index == increaseSlots.front())
            Application::snd().wheelLevelup.PlayEffect();
        FinishSoon();
        GetSector(index).LevelUp();
        node.Destroy();
    };
    flier.Fly(node, GetSector(index).icon->GetNode(), {this, whenArrived});
}

void WheelPanel::ShowPrize()
{
    // A pause during the spin may have paid already; the dialog then shows the prize without
    // crediting it.
    if (ReleasePrize())
        GiveItemPanel::Show(*prize.data->give, prize.GetCount(), GetPrizeSource(), kAccrualType);
    else
        GiveItemPanel::ShowCredited(*prize.data->give, prize.GetCount());
}

void WheelPanel::PayPrize()
{
    if (ReleasePrize())
        Profile::items.AccureItem(*prize.data->give, prize.GetCount(), GetPrizeSource(), kAccrualType, true);
}

bool WheelPanel::ReleasePrize()
{
    // Clearing the flag in the same step makes a second caller get false. Until an item is won it
    // also keeps the callers away from prize.data.
    if (!std::exchange(isPrizeOwed, false))
        return false;
    Profile::items.ReleasePromise(*prize.data->give, prize.GetCount());
    return true;
}

const char* WheelPanel::GetPrizeSource() const
{
    return isFreeSpin ? "wheel_free" : "wheel_rewarded";
}

void WheelPanel::FinishSoon()
{
    DelayedCall::Once(this, &WheelPanel::WhenPrizeReceived, kPrizeTime);
}

void WheelPanel::WhenPrizeReceived()
{
    SetState(WheelState::UpdateSectors);
}

} // namespace zelkor
