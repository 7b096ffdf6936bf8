/*
 * Fills the achievements tab when it opens and lets go of its rows when it closes. The star totals
 * come from the rows themselves, which find the tab through its instance and add to its sums. Item
 * counts are followed while the tab is open.
 */
#include "meta/profile/AchievementsTabBehaviour.h"

#include "app/Cfg.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "core/utils/StringUtils.h"
#include "engine/text/Label.h"
#include "meta/bank/BundleItemList.h"
#include "meta/profile/AchievementList.h"
#include "meta/puzzles/PuzzleManager.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AchievementsTabBehaviour::Open()
{
    AProfileTab::Open();
    // The rows use the instance and add to the sums as they are filled, so all three are set
    // before the list gets its data. Without the reset, a second opening would add to the first
    // one's totals.
    instance = this;
    currentStars = 0;
    totalStars = 0;
    achievementsList->SetData(*Cfg::achievements->list);

    bestScoreLabel->SetText(StringUtils::ToDelimiterString(Profile::classic.data->maxScore));
    // Read after the list has been filled, since the sums are zero until then.
    achievementsLabel->Set(
        LangKey("#profile_achievement_progress").Add("current", currentStars).Add("total", totalStars));
    puzzlesLabel->SetText(StringUtils::ToDelimiterString(PuzzleManager::GetCompletedCount()));

    Profile::items.onChanged.Add(this, &AchievementsTabBehaviour::WhenItemsChanged);
    WhenItemsChanged();
}

void AchievementsTabBehaviour::Close()
{
    AProfileTab::Close();
    instance = nullptr;
    achievementsList->Clear();
    // Pairs with the Add in Open, so a closed tab no longer redraws its items.
    Profile::items.onChanged.Remove(this, &AchievementsTabBehaviour::WhenItemsChanged);
}

void AchievementsTabBehaviour::WhenItemsChanged()
{
    std::vector<BundleEntry> counts;
    for (const char* item : {ProfileItems::Lifes, ProfileItems::BoosterWarehouse, ProfileItems::BoosterRotate,
                             ProfileItems::BoosterLightning})
        counts.emplace_back(item, Profile::items.GetCount(item));
    items->SetData(std::move(counts));
}

} // namespace zelkor
