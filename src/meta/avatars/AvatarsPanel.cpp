/*
 * Drives the event window as a small state machine around UpdateView, which redraws the collection
 * and picks the next thing to show. A key chest goes from Calm through Ready and Opened to Flying,
 * while a duplicate chest jumps from Calm straight to Flying. Closing the reward sends its parts
 * to their rows, and landings that open an avatar queue its name in openedAvatars. After the
 * flights the state returns to Calm and UpdateView runs again, so unlock windows, the finish
 * window and further chests follow one another.
 */
#include "meta/avatars/AvatarsPanel.h"

#include <algorithm>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/features/ProfileAvatars.h"
#include "core/calendar/Calendar.h"
#include "core/time/DelayedCall.h"
#include "core/utils/ListExtensions.h"
#include "engine/graphics/RawImage.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/layout/ScrollView.h"
#include "engine/layout/SizeFitter.h"
#include "engine/motion/Animator.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "meta/avatars/AvatarPartsListItem.h"
#include "meta/avatars/AvatarsDuplicateBtn.h"
#include "meta/avatars/AvatarsFinishPanel.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsRulesPanel.h"
#include "meta/avatars/AvatarsUnlockPanel.h"
#include "meta/avatars/CollectionAvatar.h"
#include "scheme/config/features/AvatarsData.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/TapHandler.h"
#include "ui/flights/FlyingItem.h"
#include "ui/lang/LangText.h"
#include "ui/motion/AnimatedBlock.h"
#include "ui/motion/EffectController.h"

namespace zelkor {
namespace {

constexpr int kChestsPerShowing = 3;
constexpr TimeSpan kRewardDelay = 1s;
constexpr float kFlightStagger = 0.1f;
constexpr float kBackFadeTime = 0.5f;
constexpr float kPauseAfterFlight = 1;
constexpr float kGridInset = 500;
constexpr float kGridInsetInFlight = 200;

// The copy becomes a sibling of the place, so the local position means the same for both. The
// place must therefore have a parent.
void PlayEffectAt(const Template& effect, const Node& place)
{
    Node& copy = effect.Instantiate(*place.Parent()).SetLocalPosition(place.LocalPosition());
    copy.Get<EffectController>().PlayEffect();
}

} // namespace

void AvatarsPanel::Show()
{
    UI::avatarsPanel.Show();
}

void AvatarsPanel::OnCreate()
{
    duplicateBtn->onTap.Add(this, &AvatarsPanel::WhenDuplicateTap);
    backBtn->onTap.Add(this, &AvatarsPanel::WhenClose);
    rulesBtn->onTap.Add(this, &AvatarsPanel::WhenRules);
    openBtn->onTap.Add(this, &AvatarsPanel::WhenOpen);
    rewardCloseBtn->onTap.Add(this, &AvatarsPanel::WhenRewardClose);
    continueBtn->onTap.Add(this, &AvatarsPanel::WhenContinue);
    animator->Listen("PlayChestEffect", {this, &AvatarsPanel::PlayChestEffect});
    animator->Listen("PlayChestJump", {this, &AvatarsPanel::PlayChestJump});
    timer->SetProvider(&Calendar::GetTime);
    rewardOverlay->Hide();
}

void AvatarsPanel::UpdateView()
{
    // This has to come before ShowCollection, which asks for the colour and the end time, and both
    // are errors without an active event.
    if (!AvatarsManager::IsActive()) {
        Close();
        return;
    }

    ShowCollection();
    // The order matters: waiting unlocks come before the finish window, and a complete collection
    // offers no more chests. The Calm check keeps a redraw from offering a second chest while one
    // is ready or being shown.
    if (!openedAvatars.empty())
        ShowNextUnlock();
    else if (AvatarsManager::IsCompleted())
        ShowFinish();
    else if (state == AvatarPanelState::Calm && AvatarsManager::CanOpenKeyChest() && chestOpened < kChestsPerShowing)
        OfferChest();
}

void AvatarsPanel::ShowCollection()
{
    const std::string collection = AvatarsManager::GetCollectionName();
    bg->SetColor(AvatarsManager::GetCollectionColor());
    bottomBg->SetColor(AvatarsManager::GetCollectionColor());
    header->Set(LangKey("#ac_" + collection));
    timer->SetKeys("#timer_2b").Countdown(AvatarsManager::GetEndTime());

    duplicateBtn->UpdateView();
    mainAvatar->SetData(ProfileAvatars::MainAvatarOf(collection));
    list->SetData(ProfileAvatars::AvatarsOf(collection));
    // The total is drawn from the list, so the list must have its data first.
    list->ShowTotalOn(*mainAvatarBar);
    keysProgress->SetKey("#avatars_progress")
        .SetProgress(AvatarsManager::GetKeysCount(), Cfg::avatars->keysToOpen, false);
}

void AvatarsPanel::ShowNextUnlock()
{
    state = AvatarPanelState::UnlockAvatar;
    // Not Once: added again from its own handler, it would hear the same closing twice and skip the next avatar.
    UI::avatarsUnlockPanel.onClosed.Add(this, &AvatarsPanel::WhenUnlockClosed);
    // Takes one name off the queue per window. With two avatars waiting, the first closing leads
    // through WhenUnlockClosed and UpdateView back here for the second, and the next closing finds
    // the queue empty.
    AvatarsUnlockPanel::Show(ListExtensions::RemoveAndGetFirst(openedAvatars));
}

void AvatarsPanel::ShowFinish()
{
    UI::avatarsFinishPanel.onClosed.Once(this, &AvatarsPanel::WhenFinishClosed);
    AvatarsFinishPanel::Show();
}

void AvatarsPanel::OfferChest()
{
    ++chestOpened;
    state = AvatarPanelState::Ready;
    animator->SetTrigger("Ready");
    Application::snd().chestShow.PlayEffect();
}

void AvatarsPanel::WhenOpen()
{
    // Taking the chest moves the state on to Opened, so a second tap during the shake can't pay
    // for another chest.
    if (state != AvatarPanelState::Ready)
        return;
    const auto parts = AvatarsManager::OpenKeyChest();
    if (!parts)
        return;

    Application::snd().chestShake.PlayEffect();
    state = AvatarPanelState::Opened;
    animator->SetTrigger("Open");
    // The lambda holds its own copy of the parts, as the local result is gone when the delay ends.
    // The profile has them already; only the overlay waits.
    DelayedCall::Once({this, [this, parts] { ShowReward(*parts); }}, kRewardDelay);
}

void AvatarsPanel::WhenDuplicateTap()
{
    // A tap is ignored while a key chest stands ready or a reward is on show, so two rewards never
    // share the overlay.
    if (state != AvatarPanelState::Calm)
        return;
    Application::snd().tapBtn.PlayEffect();
    if (const auto parts = AvatarsManager::OpenDuplicateChest())
        ShowReward(*parts);
}

void AvatarsPanel::ShowReward(const AvatarParts& parts)
{
    state = AvatarPanelState::Flying;
    isRewardWaiting = true;
    rewardList->SetData({parts.begin(), parts.end()});
    rewardBack->alpha = 1;
    rewardOverlay->Show();
}

void AvatarsPanel::WhenRewardClose()
{
    // Only the first tap after ShowReward passes. A second one would start the flights again, and
    // Land would add the same counts to the rows twice.
    if (!std::exchange(isRewardWaiting, false))
        return;
    Application::snd().tapBtn.PlayEffect();
    animator->SetTrigger("Give");
    ResetGrid(kGridInsetInFlight);

    Sequence flights(this);
    int index = 0;
    for (const Handle<AvatarChestPartListItem>& line : rewardList->items) {
        const float delay = float(index++) * kFlightStagger;
        const Handle<AvatarPartsListItem> row = list->Find(line->avatarName);
        if (!row)
            continue;
        const Handler<> land{this, [this, line, row] { Land(*line, *row); }};
        flights.Insert(delay, line->flying->Fly(line->flying->GetNode(), row->avatar->GetNode(), land));
    }
    // The fade starts together with the first flight. It also gives the sequence a length when no
    // line finds its row, and WhenFlyComplete still follows after the pause.
    flights.Insert(0, Tween::Fade(*rewardBack, 0, kBackFadeTime));
    flights.AppendInterval(kPauseAfterFlight).AppendCallback(this, &AvatarsPanel::WhenFlyComplete);
}

// Runs as each flight arrives. A true result from the row queues the avatar for its unlock window,
// which waits until all the flights are over.
void AvatarsPanel::Land(AvatarChestPartListItem& line, AvatarPartsListItem& row)
{
    if (row.Add(line.count))
        openedAvatars.push_back(line.avatarName);
    Application::snd().jigsawPlaced.PlayEffect();
    PlayEffectAt(flyCompleteEffect, row.avatar->GetNode());
    line.flying->GetNode().Destroy();
}

void AvatarsPanel::WhenFlyComplete()
{
    rewardOverlay->Hide();
    ResetGrid(kGridInset);
    // Must be set before UpdateView, which offers the next chest only in the Calm state.
    state = AvatarPanelState::Calm;
    animator->SetTrigger("Close");
    UpdateView();
}

// The bottom padding is 200 during the flights and 500 otherwise. The fitter is invalidated after
// the change so that the grid's size takes in the new padding.
void AvatarsPanel::ResetGrid(float bottomInset)
{
    avatarsGrid->padding.bottom = bottomInset;
    avatarsGrid->GetNode().Get<SizeFitter>().Invalidate();
    scroll->SetNormalizedPosition({0, 1});
}

void AvatarsPanel::PlayChestEffect()
{
    Application::snd().chestOpen.PlayEffect();
    PlayEffectAt(chestEffectModel, *effectPosition);
}

void AvatarsPanel::PlayChestJump()
{
    Application::snd().chestJump.PlayEffect();
}

void AvatarsPanel::WhenUnlockClosed()
{
    state = AvatarPanelState::Calm;
    UpdateView();
}

void AvatarsPanel::WhenFinishClosed()
{
    // The window closes before the events are stopped, so it isn't left open over an event that
    // has ended.
    Close();
    Profile::events.StopEvents();
}

void AvatarsPanel::WhenRules()
{
    Application::snd().tapBtn.PlayEffect();
    AvatarsRulesPanel::Show();
}

void AvatarsPanel::WhenContinue()
{
    WhenClose();
    // When no level starts, only this window has closed and the menus beneath stay open.
    if (!LevelController::PlayAdventure(false))
        return;
    UI::adventureMenuPanel.Close();
    UI::mainMenuPanel.Close();
    UI::profilePanel.Close();
}

} // namespace zelkor
