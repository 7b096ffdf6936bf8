#pragma once

#include "level/goals/GoalView.h"

namespace zelkor {

class ProgressBar;

/// A score to reach, shown as a bar. The win waits until the bar has visibly filled.
class AdventureScoreGoalView : public GoalView {
public:
    void UpdateView(bool animate) override;
    bool IsAccomplished(bool withFloating) const override;
    void AnimateFly(GoalView& target, float delay) override;

    ProgressBar* progress = nullptr;

private:
    void OnCreate() override;

    void Fly();

    Handle<GoalView> twin;
};

} // namespace zelkor
