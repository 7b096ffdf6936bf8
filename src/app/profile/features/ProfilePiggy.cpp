/*
 * Tracks one filling of the piggy bank by the adventure level and the bucks it began with, next to
 * the number of banks bought. NeedToShow and Show work together through lastShowAt, which holds
 * either a marker or the bought count at which the full window was last noted.
 */
#include "app/profile/features/ProfilePiggy.h"

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "scheme/config/features/PiggyData.h"
#include "ui/dialogs/GiveItemPanel.h"

namespace zelkor {
namespace {

int CurrentLevel()
{
    return Profile::adventure.data->currentLevel;
}

} // namespace

bool ProfilePiggy::IsOpenedByLevel() const
{
    return CurrentLevel() >= Cfg::piggy->minLevel;
}

void ProfilePiggy::UpdateLevel()
{
    // Zero means that no filling has begun.
    if (data->startLevel != 0)
        return;
    data->startLevel = CurrentLevel();
    data->startBucks = Cfg::piggy->startBucks;
    SetDirty();
}

bool ProfilePiggy::IsFound() const
{
    return data->boughtCounter == 0 && data->startLevel == CurrentLevel();
}

bool ProfilePiggy::NeedToShow() const
{
    if (!IsOpenedByLevel())
        return false;
    return data->lastShowAt == ProfilePiggyData::kNeverShown ||
           (data->IsFull() && data->lastShowAt < data->boughtCounter);
}

void ProfilePiggy::Show()
{
    UpdateLevel();
    const int before = data->lastShowAt;
    if (data->IsFull())
        data->lastShowAt = data->boughtCounter;
    else if (before == ProfilePiggyData::kNeverShown)
        data->lastShowAt = ProfilePiggyData::kNeverShownFull;
    if (data->lastShowAt != before)
        SetDirty();
}

void ProfilePiggy::Buy()
{
    // Read before Reset moves the start of the filling, so that the panel and the signal carry the
    // same amount.
    const int bucks = data->GetBucks();
    GiveItemPanel::Show("bucks", bucks, "piggy", "earned");
    Reset();
    OnBought.Fire(bucks);
}

void ProfilePiggy::Reset()
{
    ++data->boughtCounter;
    data->startLevel = CurrentLevel();
    data->startBucks = 0;
    SetDirty();
}

} // namespace zelkor
