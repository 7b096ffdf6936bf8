/*
 * Breaks a gem and sends it to the goal named by goalName. The square is freed first, the goal
 * hears of a floating gem at take-off, and Land adds the point before the view unloads.
 */
#include "level/cells/CellGemView.h"

#include "app/Application.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/goals/GoalView.h"
#include "level/goals/LevelGoals.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {

void CellGemView::Break()
{
    LeaveSquare();
    GoalView* goal = LevelPanel::instance->goals->GetGoal(goalName);
    if (!goal)
        return Unload();

    // Counted at the break rather than on landing, and only for a gem that has a goal.
    Profile::achievements.AddProgress(AchievementsProgress::CollectCrystals, 1);
    if (LevelController::skipAnimations) {
        goal->Add(1, false);
        return Unload();
    }
    goal->AddFloating(1);
    Fly(*gem, goal->GetLandingSpot(), kDart, {this, [this, goal = Handle<GoalView>(goal)] { Land(*goal); }});
}

void CellGemView::Land(GoalView& goal)
{
    Application::snd().gemFlyComplete.PlayEffect();
    goal.Add(1, true);
    Unload();
}

} // namespace zelkor
