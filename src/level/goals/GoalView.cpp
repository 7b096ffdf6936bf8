/*
 * Gives goals their common bookkeeping: SetData loads the numbers and redraws, Add moves points
 * into current, asks for a level check and redraws with animation. Subclasses override the drawing
 * and, where needed, the test for being reached. Lift and ScaleToMatch serve their flights between
 * windows.
 */
#include "level/goals/GoalView.h"

#include <cmath>

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "level/LevelPanel.h"
#include "level/goals/LevelGoals.h"

namespace zelkor {
namespace {

constexpr int kFlightSortOrder = 16;
/// The largest whole float that an int holds.
constexpr float kLargestGoal = 2147483520.f;

int Multiplied(int required, float multiplier)
{
    // Rounds up, so 5 times 1.5 requires 8. A product that an int can't hold, or one that is not a
    // number, fails the comparison and leaves the goal unmultiplied.
    const float product = std::ceil(float(required) * multiplier);
    return std::abs(product) <= kLargestGoal ? int(product) : required;
}

} // namespace

void GoalView::SetData(const GoalData& goalData, float levelGoalMultiplier, bool isResult)
{
    completed = isResult;
    goalName = goalData.name;
    current = goalData.current;
    required = NeedApplyMultiplier() ? Multiplied(goalData.required, levelGoalMultiplier) : goalData.required;
    UpdateView(false);
}

void GoalView::Add(int points, bool removeFloating)
{
    // Comes before the check is asked for, which runs at once when animations are skipped.
    current += points;
    if (removeFloating)
        floatingPoints -= points;

    LevelGoals::CheckRunningLevelLater();
    UpdateView(true);
}

bool GoalView::IsAccomplished(bool withFloating) const
{
    return required != 0 && (withFloating ? GetTotalPoints() : current) >= required;
}

void GoalView::Show()
{
    content->SetActive(true);
    if (LevelPanel::instance)
        LevelPanel::instance->CheckCloseStartOverlay();
}

void GoalView::Hide()
{
    content->SetActive(false);
}

void GoalView::Lift(Node& node)
{
    node.FindOrAdd<Canvas>().sortOrder = kFlightSortOrder;
}

float GoalView::ScaleToMatch(const Node& node, const GoalView& target)
{
    // The world length of one local unit along x, which includes the scales of all parents.
    const auto worldScale = [](const Node& of) { return of.LocalToWorld({1, 0}).x - of.WorldPosition().x; };
    const float around = worldScale(*node.Parent());
    // Dividing by the parent's scale turns a world scale into a local one: a landing spot at 0.5
    // under a parent at 2 gives 0.25. The node must have a parent; one of zero or mirrored width
    // gives 1.
    return around > 0 ? worldScale(target.GetLandingSpot()) / around : 1;
}

} // namespace zelkor
