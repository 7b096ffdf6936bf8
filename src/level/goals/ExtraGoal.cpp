/*
 * Holds what the event counters share, while the subclass owns the count and passes it in by
 * reference. Start loads it from the level's collected items, AddFloating and Take change it and
 * write the total back, and UpdateView redraws through ShowCount and SetZoom. A change of
 * connection also redraws, without a pulse.
 */
#include "level/goals/ExtraGoal.h"

#include "core/net/InternetChecker.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/goals/CounterPulse.h"

namespace zelkor {
namespace {

constexpr float kFadeInTime = 0.7f;
constexpr float kOfflineAlpha = 0.5f;

} // namespace

void ExtraGoal::Start(bool isEventRunning, int& count, int leftInPlay)
{
    const LevelPanel& level = *LevelPanel::instance;
    // This writes the subclass's own field, which ShowCount reads in the UpdateView call below.
    count = level.GetCollectedCount(GetItem());
    isShowed = isEventRunning && level.mode == GameMode::Adventure && (count > 0 || leftInPlay > 0);
    GetNode().SetActive(isShowed);
    if (!isShowed)
        return;

    InternetChecker::onInternetChanged.Add(this, &ExtraGoal::WhenInternetChanged);
    UpdateView(false);
}

void ExtraGoal::Show()
{
    // Only the group changes here. A counter that Start has left inactive stays unseen.
    group->takesPointer = true;
    Tween::Fade(*group, 1, kFadeInTime);
}

void ExtraGoal::Hide()
{
    group->takesPointer = false;
    group->alpha = 0;
}

void ExtraGoal::AddFloating(int points)
{
    floatingPoints += points;
    // The stored total includes items in flight, so they are kept before they land.
    StoreTotal();
}

void ExtraGoal::Take(int& count, int points, bool removeFloating)
{
    // Offline the item leaves floatingPoints without joining the count: with 4 counted and 1
    // flying, the stored total goes from 5 to 4. Online it stays 5.
    if (InternetChecker::IsInternetConnected())
        count += points;
    if (removeFloating)
        floatingPoints -= points;
    StoreTotal();
}

void ExtraGoal::StoreTotal() const
{
    LevelPanel::instance->SetCollectedCount(GetItem(), GetTotal());
}

void ExtraGoal::UpdateView(bool animate)
{
    const bool isOnline = InternetChecker::IsInternetConnected();
    onlineContainer->alpha = isOnline ? 1 : kOfflineAlpha;
    offlineContainer->SetActive(!isOnline);
    ShowCount();

    if (!animate || LevelController::skipAnimations)
        return;
    zoomTween.Kill();
    zoomTween = PulseCounter(this, [this](float scale) { SetZoom(scale); });
}

} // namespace zelkor
