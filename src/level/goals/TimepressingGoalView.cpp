#include "level/goals/TimepressingGoalView.h"

#include "core/time/Ticker.h"
#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/goals/LevelGoals.h"
#include "services/ads/AdCover.h"

namespace zelkor {

void TimepressingGoalView::OnCreate()
{
    if (LevelPanel::instance)
        LevelPanel::instance->onRevived.Add(this, &TimepressingGoalView::StartClock);
}

void TimepressingGoalView::SetData(const GoalData& goalData, float levelGoalMultiplier, bool isResult)
{
    // The result of a time-out is filled from the last move's save, in which some time was still left.
    GoalData shown = goalData;
    if (isResult && LevelPanel::instance->state == GameState::TimeElapsed)
        shown.current = shown.required;
    CounterGoalView::SetData(shown, levelGoalMultiplier, isResult);
    // No twin flies in to start the clock.
    if (LevelController::skipAnimations)
        StartClock();
}

void TimepressingGoalView::Show()
{
    CounterGoalView::Show();
    StartClock();
}

void TimepressingGoalView::OnPause(bool paused)
{
    if (paused)
        StopClock();
    else
        StartClock();
}

void TimepressingGoalView::StartClock()
{
    // A resume also reaches the copies in windows, and a counter that still waits for its twin.
    const LevelPanel* level = LevelPanel::instance.Get();
    if (level && GetNode().IsWithin(level->goals->GetNode()) && content->IsActive())
        Ticker::onEverySecond.Add(this, &TimepressingGoalView::WhenSecond);
}

void TimepressingGoalView::StopClock()
{
    Ticker::onEverySecond.Remove(this, &TimepressingGoalView::WhenSecond);
}

void TimepressingGoalView::WhenSecond()
{
    LevelPanel* level = LevelPanel::instance.Get();
    if (!level || level->state != GameState::Active) {
        StopClock();
        return;
    }
    if (AdCover::IsUp())
        return;

    ++current;
    UpdateView(true);
    if (current >= required) {
        StopClock();
        level->TimeElapsed();
    }
}

} // namespace zelkor
