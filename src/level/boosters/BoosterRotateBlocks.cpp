/*
 * Ties a booster button to the tray's rotation mode. The tray owns the mode, and the button only
 * switches it on and reads it back.
 */
#include "level/boosters/BoosterRotateBlocks.h"

#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileStats.h"
#include "level/LevelPanel.h"
#include "level/tray/LevelBlocks.h"

namespace zelkor {

std::string BoosterRotateBlocks::GetItemName() const
{
    return ProfileItems::BoosterRotate;
}

bool BoosterRotateBlocks::IsInUse() const
{
    return LevelPanel::instance && LevelPanel::instance->blocks->isRotationMode;
}

void BoosterRotateBlocks::OnStart()
{
    BoosterButton::OnStart();
    RedrawAfterMoves();
}

bool BoosterRotateBlocks::ApplyBooster()
{
    // A false from the tray is passed on uncounted, which tells the base class that there was no
    // effect.
    return CountUse(LevelPanel::instance->blocks->ActivateRotation(), AchievementsProgress::UseRotator);
}

bool& BoosterRotateBlocks::ShownFlag() const
{
    return Profile::stats.data->shownBoostersTip;
}

} // namespace zelkor
