#pragma once

#include <algorithm>

#include "engine/motion/Tween.h"
#include "level/goals/GoalView.h"

namespace zelkor {

class Image;
class Label;

/// A goal that is shown as a picture over a number, which counts down and gives way to a mark.
class CounterGoalView : public GoalView {
public:
    bool NeedApplyMultiplier() const override { return false; }
    void UpdateView(bool animate) override;
    void AnimateFly(GoalView& target, float delay) override;
    void Show() override;
    Node& GetLandingSpot() const override { return *container; }

    /// The part that flies. It holds the icon, and the tint that is its shadow in the air.
    Node* container = nullptr;
    Image* icon = nullptr;
    Image* tint = nullptr;
    Label* label = nullptr;
    Node* complete = nullptr;
    Graphic* completeMark = nullptr;
    Node* failed = nullptr;

private:
    /// A saved count may be anything, and the view shows what is left between none and all.
    virtual int GetShownCount() const
    {
        const int all = std::max(required, 0);
        return all - std::clamp(current, 0, all);
    }

    void Fly();
    Tween MakeFlight();
    void Land();

    Handle<GoalView> twin;
    Tween zoomTween;
};

/// Gems of one colour, pictured by the theme.
class GemGoalView : public CounterGoalView {
public:
    bool NeedApplyMultiplier() const override { return true; }
    void SetData(const GoalData& goalData, float levelGoalMultiplier, bool isResult) override;
};

class BubblesGoalView : public CounterGoalView {};

class RocksGoalView : public CounterGoalView {};

/// Counts up: a bonus level is about how much is taken home.
class BonusBucksGoalView : public CounterGoalView {
private:
    int GetShownCount() const override { return current; }
};

} // namespace zelkor
