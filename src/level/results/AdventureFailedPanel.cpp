/*
 * Presents a lost level and restarts it on request. The static Show packs the goals and their
 * multiplier as slots 0 and 1 of the panel data, and OnShow reads them back by the same positions
 * and types.
 */
#include "level/results/AdventureFailedPanel.h"

#include "app/Application.h"
#include "level/LevelController.h"
#include "level/results/ResultGoals.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/audio/SoundController.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void AdventureFailedPanel::Show(std::vector<GoalData> goals, float levelGoalMultiplier)
{
    UI::adventureFailPanel.Show(std::move(goals), levelGoalMultiplier);
}

void AdventureFailedPanel::OnCreate()
{
    retryBtn->onTap.Add(this, &AdventureFailedPanel::WhenRetry);
}

void AdventureFailedPanel::OnShow(const PanelData& data)
{
    SoundController::ClearMusic();
    Application::snd().adventureLose.PlayEffect();
    FillGoals(*goals, *divider, data.Get<std::vector<GoalData>>(0), data.Get<float>(1), true);
}

void AdventureFailedPanel::WhenRetry()
{
    Application::snd().tapBtn.PlayEffect();
    UI::levelPanel.Close();
    Close();
    // The old level screen and this window are closed before the new level starts.
    LevelController::PlayAdventure(LevelController::isAvatarsWasActive);
}

} // namespace zelkor
