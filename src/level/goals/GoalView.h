#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

struct GoalData;

/// One goal of a level: what it has counted, whether it is reached, and how it shows that. An item that is still flying
/// to it is a floating point: the move is decided, but the counter has not taken it yet.
class GoalView : public Component {
public:
    virtual int GetTotalPoints() const { return current + floatingPoints; }
    virtual bool NeedApplyMultiplier() const { return true; }
    virtual void SetData(const GoalData& goalData, float levelGoalMultiplier, bool isResult);
    virtual void Add(int points, bool removeFloating);
    virtual void UpdateView(bool /*animate*/) {}
    virtual void EndFly() {}
    /// Never for a goal that requires nothing.
    virtual bool IsAccomplished(bool withFloating) const;
    virtual void Complete() { Add(required - current, false); }
    /// Flies this counter of the goals window onto its twin on the level screen, which is hidden until then.
    virtual void AnimateFly(GoalView& /*target*/, float /*delay*/) {}
    virtual void Show();
    /// Stops its own timers.
    virtual void Clear() {}

    /// Where whatever flies to this counter lands.
    virtual Node& GetLandingSpot() const { return *content; }

    void AddFloating(int points) { floatingPoints += points; }
    void Hide();

    /// All that is seen of it.
    Node* content = nullptr;

    std::string goalName;
    int current = 0;
    /// After the goal multiplier.
    int required = 0;
    int floatingPoints = 0;
    /// In a result window: a goal that was missed shows a mark in place of its count.
    bool completed = false;

protected:
    /// Draws a flying node over the window that it leaves.
    static void Lift(Node& node);
    /// The scale at which `node` looks as large as the landing spot of `target`.
    static float ScaleToMatch(const Node& node, const GoalView& target);
};

} // namespace zelkor
