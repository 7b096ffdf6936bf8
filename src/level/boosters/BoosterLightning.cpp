/*
 * Links a booster button to the field's lightning strike, its stock item and its achievement.
 */
#include "level/boosters/BoosterLightning.h"

#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileStats.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"

namespace zelkor {

std::string BoosterLightning::GetItemName() const
{
    return ProfileItems::BoosterLightning;
}

bool BoosterLightning::ApplyBooster()
{
    // The strike runs first, as the argument. CountUse then counts it only if it took place and
    // returns the same answer.
    return CountUse(LevelPanel::instance->field->ApplyLightning(), AchievementsProgress::UseLightning);
}

bool& BoosterLightning::ShownFlag() const
{
    return Profile::stats.data->shownLightningTip;
}

} // namespace zelkor
