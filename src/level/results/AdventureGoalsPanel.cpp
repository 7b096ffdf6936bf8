/*
 * Introduces an adventure level over the level screen that is already there. OnShow hides that
 * screen's extra goals, fills its own copy of the goals and sends them flying, then times the fade
 * and the return of the extra goals from one shared delay. It needs LevelPanel::instance to be
 * set.
 */
#include "level/results/AdventureGoalsPanel.h"

#include "app/Application.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "engine/graphics/Image.h"
#include "engine/motion/Tween.h"
#include "engine/scene/AlphaGroup.h"
#include "level/LevelPanel.h"
#include "level/goals/LevelGoals.h"
#include "level/results/ResultGoals.h"
#include "level/revive/LifesOnLevelList.h"
#include "ui/audio/SoundCfg.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

constexpr float kTimePerGoal = 0.2f;
constexpr float kReadingTime = 1;
constexpr float kFadeTime = 0.5f;
constexpr float kExtraGoalsDelay = 1.5f;

} // namespace

void AdventureGoalsPanel::OnShow(const PanelData&)
{
    Application::snd().windowOpen.PlayEffect();
    LevelGoals& levelGoals = *LevelPanel::instance->goals;
    levelGoals.HideExtraGoals();
    levelLabel->Set(LangKey("#menu_adventure_lvl").Add("level", Profile::adventure.data->currentLevel));

    const LevelData level = Profile::adventure.GetCurrentLevelData();
    FillGoals(*goals, *divider, *level.goals, level.levelGoalMultiplier, false);
    goals->AnimateToFieldGoals();

    // More goals take longer to read: three give 3 * 0.2 + 1 = 1.6 seconds before the fade, and
    // the extra goals follow at 3.1.
    const float delay = static_cast<float>(level.goals->size()) * kTimePerGoal + kReadingTime;
    levelGoals.ShowExtraGoals(delay + kExtraGoalsDelay);
    FadeAway(delay);
    ShowLifes(level.revivesAvailable);
}

void AdventureGoalsPanel::FadeAway(float delay)
{
    Tween::Fade(*divider, 0, kFadeTime).SetDelay(delay);
    // The divider fades by its own tween alongside the group. The tint is switched off only when
    // the group's fade has ended.
    Tween::Fade(*group, 0, kFadeTime).SetDelay(delay).OnComplete(this, [this] { tint->SetActive(false); });
}

void AdventureGoalsPanel::ShowLifes(int revivesAvailable)
{
    // No hearts are shown for a level without revives or with unlimited ones. With two available
    // the row gets full, full, empty.
    const bool isLimited = revivesAvailable > 0 && revivesAvailable != LevelData::kUnlimitedRevives;
    lifesOnLevelContainer->SetActive(isLimited);
    if (isLimited)
        lifesOnLevel->SetData({revivesAvailable > 0, revivesAvailable > 1, revivesAvailable > 2});
}

} // namespace zelkor
