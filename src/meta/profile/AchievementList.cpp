/*
 * Turns one achievement's settings and the player's counter into a row of stars, a description and
 * a progress bar. Filling a row also adds to the sums of the open achievements tab, so the tab
 * must have set its instance and zeroed the sums beforehand.
 */
#include "meta/profile/AchievementList.h"

#include <algorithm>

#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "core/utils/ListExtensions.h"
#include "engine/graphics/Image.h"
#include "meta/profile/AchievementsTabBehaviour.h"
#include "ui/components/ProgressBar.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AchievementListItem::SetData(const AchievementSettingsData& data)
{
    const std::string& name = *data.name;
    const std::vector<int>& steps = *data.steps;
    const auto counter = Profile::achievements.GetProgress(name);
    // An achievement without a counter yet counts as zero.
    const int current = counter ? counter->value : 0;
    const int stepCount = int(steps.size());
    // Counts the steps passed, which needs them in ascending order. With steps 10, 50, 100 and a
    // value of 50, the first larger step is 100 at index 2, so two stars are reached and the
    // target is 100. At 100 nothing is larger and reached is 3, one past the last index, hence the
    // lookup through AtBounds.
    const int reached = int(std::ranges::find_if(steps, [&](int step) { return step > current; }) - steps.begin());
    const int target = ListExtensions::AtBounds(steps, reached);

    AchievementsTabBehaviour::instance->currentStars += reached;
    AchievementsTabBehaviour::instance->totalStars += stepCount;

    GetNode().SetName(name);
    if (const Sprite* sprite = Sprite::Find("UI/Achievements/" + name))
        badge->SetSprite(sprite);
    completed->SetActive(reached == stepCount);
    progress->GetNode().SetActive(reached < stepCount);
    description->Set(LangKey("#achievement_" + name).Add("value", target));
    stars->SetProgress(reached, stepCount, false);
    progress->SetKey("#profile_achievement_progress").SetProgress(current, target, false);
}

} // namespace zelkor
