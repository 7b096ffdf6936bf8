/*
 * Shows a buck on bonus levels and, on a break, sends it to the "bonusbucks" goal. Elsewhere, or
 * without that goal, the block just unloads.
 */
#include "level/cells/CellBucksView.h"

#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/goals/GoalView.h"
#include "level/goals/LevelGoals.h"

namespace zelkor {

void CellBucksView::SetCell(const std::string& newCellType, const std::string& newItem)
{
    CellView::SetCell(newCellType, newItem);
    bucksIcon->SetActive(LevelPanel::instance->IsBonusLevel());
}

void CellBucksView::Break()
{
    LeaveSquare();
    LevelPanel& level = *LevelPanel::instance;
    GoalView* goal = level.goals->GetGoal("bonusbucks");
    if (!level.IsBonusLevel() || !goal)
        return Unload();

    // Collected before it flies, since the move is saved while it is still in the air.
    level.AddCollected("bucks", 1);
    if (LevelController::skipAnimations) {
        goal->Add(1, false);
        return Unload();
    }
    // Announces the point as on its way. Land settles it with Add(1, true), while the path without
    // animation calls Add(1, false) and announces nothing.
    goal->AddFloating(1);
    Fly(*bucksIcon, goal->GetLandingSpot(), kGlide, {this, [this, goal = Handle<GoalView>(goal)] { Land(*goal); }});
}

void CellBucksView::Land(GoalView& goal)
{
    goal.Add(1, true);
    Unload();
}

} // namespace zelkor
