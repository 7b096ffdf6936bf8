/*
 * Draws the prize track and grants reached prizes one at a time, in a chain of steps. FillBar
 * grows the bar to the next threshold or to the player's stars, CheckPrize plays the item's
 * effect, and TakePrize grants the prize and opens the gift window, whose closing leads back to
 * FillBar. The chain rests when no prize can be taken, and closes the window if the prizes are all
 * taken or the time is up.
 */
#include "meta/starfall/StarfallPanel.h"

#include <algorithm>

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfileStarfall.h"
#include "core/calendar/Calendar.h"
#include "core/time/DelayedCall.h"
#include "core/utils/StringUtils.h"
#include "engine/layout/ScrollView.h"
#include "engine/motion/Tween.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/starfall/StarfallPrizeList.h"
#include "meta/starfall/StarfallRulesPanel.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"
#include "ui/components/TapHandler.h"
#include "ui/dialogs/GiveItemPanel.h"
#include "ui/lists/ScrollRectExtensions.h"

namespace zelkor {
namespace {

constexpr TimeSpan kFillDelay = 100ms;
constexpr float kScrollTime = 0.5f;
constexpr float kFillTime = 1;
constexpr TimeSpan kTakeDelay = 500ms;

float GetTrackHeight()
{
    const auto prizes = std::ssize(Profile::starfall.GetPrizePool());
    // Five prizes give 4 * 196 + 263 = 1047.
    return float(prizes - 1) * StarfallPanel::kStep + StarfallPanel::kShortestTrack;
}

std::vector<StarFallPrizeItemData> ListPrizesFromTheTop()
{
    const auto& pool = Profile::starfall.GetPrizePool();
    const auto& progress = *Profile::starfall.data;
    std::vector<StarFallPrizeItemData> records;
    for (int index = int(pool.size()) - 1; index >= 0; --index) {
        const StarfallPrizeData& prize = pool[std::size_t(index)];
        // The last flag goes by the viewed stars, so a prize passed since then is not yet marked.
        records.push_back({prize, index, index < progress.receivedPrizes, progress.viewedStars >= prize.stars});
    }
    return records;
}

} // namespace

void StarfallPanel::Show()
{
    UI::starfallPanel.Show();
}

float StarfallPanel::GetFillHeight(float stars)
{
    const auto& pool = Profile::starfall.GetPrizePool();
    float height = 0;
    float reached = 0;
    for (const StarfallPrizeData& prize : pool) {
        const float step = &prize == &pool.front() ? kFirstStep : &prize == &pool.back() ? kLastStep : kStep;
        const auto threshold = float(prize.stars);
        // With thresholds of 10, 30 and 60, 20 stars give 182 + 10 / 20 * 196 = 280. Stars exactly
        // on a threshold return the height so far.
        if (threshold > stars)
            return stars > reached ? height + (stars - reached) / (threshold - reached) * step : height;
        height += step;
        reached = threshold;
    }
    // From the last threshold on, the whole track is filled, which is not the sum of the steps:
    // 1047 against 1041 for five prizes.
    return GetTrackHeight();
}

void StarfallPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &StarfallPanel::WhenClose);
    infoBtn->onTap.Add(this, &StarfallPanel::WhenInfo);
    playBtn->onTap.Add(this, &StarfallPanel::WhenPlay);
    timer->SetProvider(&Calendar::GetTime).onComplete.Add(this, &StarfallPanel::WhenTimeIsUp);
}

void StarfallPanel::OnShow(const PanelData&)
{
    Application::snd().windowOpen.PlayEffect();
    // Delayed, so UpdateView below runs first and the bar starts from the viewed stars.
    DelayedCall::Once(this, &StarfallPanel::FillBar, kFillDelay);
    UpdateView();
    if (!StarfallManager::IsCompleted())
        ScrollRectExtensions::FocusOnItem(*scroller, GetFocusedItem());
}

void StarfallPanel::UpdateView()
{
    starsLabel->SetText(StringUtils::ToDelimiterString(Profile::starfall.data->stars));
    list->SetData(ListPrizesFromTheTop());
    timer->SetKeys("#timer_2b").Countdown(StarfallManager::GetEndTime());
    progressBg->SetHeight(GetTrackHeight());
    progressFore->SetHeight(GetTrackHeight());
    progressBar->SetHeight(GetFillHeight(float(Profile::starfall.data->viewedStars)));
}

void StarfallPanel::FillBar()
{
    // Leaving here when completed means that GetNextPrize below is asked only while a prize is
    // left.
    if (StarfallManager::IsCompleted()) {
        StarfallManager::StopEvent();
        Close();
        return;
    }
    if (isTimeUp && !StarfallManager::CanTakePrize()) {
        Close();
        return;
    }

    const auto& progress = *Profile::starfall.data;
    // A prize reached but not taken goes on even without new stars; the tween then stands still at
    // the threshold and leads to CheckPrize.
    if (progress.viewedStars >= progress.stars && !StarfallManager::CanTakePrize())
        return;

    ScrollToProgress();
    const int threshold = Profile::starfall.GetNextPrize().stars;
    const auto fill = [this](float stars) { progressBar->SetHeight(GetFillHeight(stars)); };
    // Both ends are capped at the next prize: with a threshold of 30, 12 stars viewed and 45 held,
    // the bar goes from 12 to 30.
    Tween::Value(this, float(std::min(threshold, progress.viewedStars)), float(std::min(threshold, progress.stars)),
                 kFillTime, fill)
        .OnComplete(this, &StarfallPanel::CheckPrize);
}

void StarfallPanel::ScrollToProgress()
{
    const float target = ScrollRectExtensions::CalculateFocusedScrollPosition(*scroller, GetFocusedItem()).y;
    Tween::Value(this, scroller->NormalizedPosition().y, target, kScrollTime, [this](float position) {
        scroller->SetNormalizedPosition({0, position});
    });
}

const Node& StarfallPanel::GetFocusedItem() const
{
    // Three prizes taken focus item 2; with none taken, the clamp keeps the index at 0.
    return list->GetItem(std::max(Profile::starfall.data->receivedPrizes - 1, 0)).GetNode();
}

void StarfallPanel::CheckPrize()
{
    if (!StarfallManager::CanTakePrize())
        return;
    list->GetItem(Profile::starfall.data->receivedPrizes).PlayReceived();
    DelayedCall::Once(this, &StarfallPanel::TakePrize, kTakeDelay);
}

void StarfallPanel::TakePrize()
{
    const auto [item, count] = Profile::starfall.TakePrize().GetPrize();
    // No gift window opens for an empty item, so the chain goes on directly instead of waiting for
    // a close.
    if (item.empty()) {
        FillBar();
        return;
    }
    GiveItemPanel::Show(item, count, "starfall", "earned");
    UI::giveItemPanel.onClosed.Once(this, &StarfallPanel::FillBar);
}

void StarfallPanel::WhenTimeIsUp()
{
    // Prizes that were reached in time are granted first, since there will be no later chance.
    isTimeUp = true;
    if (!StarfallManager::CanTakePrize())
        Close();
}

void StarfallPanel::WhenInfo()
{
    Application::snd().tapBtn.PlayEffect();
    StarfallRulesPanel::Show();
}

void StarfallPanel::WhenPlay()
{
    WhenClose();
    // If no level starts, the two menus stay open.
    if (!LevelController::PlayAdventure(false))
        return;
    UI::adventureMenuPanel.Close();
    UI::mainMenuPanel.Close();
}

} // namespace zelkor
