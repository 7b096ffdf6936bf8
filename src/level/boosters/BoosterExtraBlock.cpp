/*
 * Ties a booster button to the tray's extra block. The block itself holds the open state that
 * IsInUse reads, and ApplyBooster asks the tray to open it.
 */
#include "level/boosters/BoosterExtraBlock.h"

#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileStats.h"
#include "level/LevelPanel.h"
#include "level/tray/LevelBlocks.h"
#include "level/tray/LevelExtraBlock.h"

namespace zelkor {

std::string BoosterExtraBlock::GetItemName() const
{
    return ProfileItems::BoosterWarehouse;
}

bool BoosterExtraBlock::IsInUse() const
{
    return LevelPanel::instance && LevelPanel::instance->blocks->extraBlock->isOpened;
}

void BoosterExtraBlock::OnStart()
{
    BoosterButton::OnStart();
    RedrawAfterMoves();
}

bool BoosterExtraBlock::ApplyBooster()
{
    // With no level panel the result is false before CountUse runs, so no achievement progress is
    // added.
    return LevelPanel::instance &&
           CountUse(LevelPanel::instance->blocks->ActivateExtraBlock(), AchievementsProgress::UseWarehouse);
}

bool& BoosterExtraBlock::ShownFlag() const
{
    return Profile::stats.data->shownWarehouseTip;
}

} // namespace zelkor
