#pragma once

#include "level/goals/CounterGoalView.h"

namespace zelkor {

/// A time limit: `current` is the seconds gone, and the goal holds while some are left. The clock starts when the
/// counter lands on the level screen, and stands while the game is paused or under an advertisement, or the board is
/// stuck.
class TimepressingGoalView : public CounterGoalView {
public:
    void SetData(const GoalData& goalData, float levelGoalMultiplier, bool isResult) override;
    bool IsAccomplished(bool /*withFloating*/) const override { return current < required; }
    void Complete() override {}
    void Show() override;
    void Clear() override { StopClock(); }

private:
    void OnCreate() override;
    void OnPause(bool paused) override;

    void StartClock();
    void StopClock();
    void WhenSecond();
};

} // namespace zelkor
