/*
 * Counts the wheel's spins for one calendar day and starts again when the date changes. No timer
 * is involved: RefreshWheel compares dates, and the questions about remaining spins reach it
 * through GetSpinsCount. That is why they are not const and may change the record.
 */
#include "app/profile/features/ProfileWheel.h"

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "core/calendar/Calendar.h"
#include "meta/wheel/WheelManager.h"
#include "scheme/config/features/WheelData.h"

namespace zelkor {

void ProfileWheel::RefreshWheel()
{
    const DateTime now = Calendar::GetTime();
    if (now.Date() == data->seriesDate.Date())
        return;

    data->spinCount = 0;
    data->seriesDate = now;
    data->slotsLevels = kEmpty;
    SetDirty();
}

DateTime ProfileWheel::GetRefreshDate()
{
    RefreshWheel();
    return data->seriesDate.Date() + std::chrono::days(1);
}

int ProfileWheel::GetSpinsCount()
{
    RefreshWheel();
    return data->spinCount;
}

int ProfileWheel::GetTotalSpins() const
{
    return Cfg::wheel->freeSpins + Cfg::wheel->adSpins;
}

bool ProfileWheel::IsFreeSpin()
{
    return GetSpinsCount() < Cfg::wheel->freeSpins;
}

// With 1 free spin and 3 for ads, a count of 0 is a free spin, 1 to 3 are ad spins, and at 4 none
// are left.
bool ProfileWheel::HasSpins()
{
    return GetSpinsCount() < GetTotalSpins();
}

bool ProfileWheel::IsSpinsWasted()
{
    return !HasSpins();
}

int ProfileWheel::GetSlotLevel(int index) const
{
    const std::vector<int>& levels = data->slotsLevels.OrEmpty();
    return index < std::ssize(levels) ? levels.at(index) : 0;
}

bool ProfileWheel::IsOpenedByLevel() const
{
    return WheelManager::IsConfigured() && Profile::adventure.data->currentLevel >= Cfg::wheel->minLevel;
}

bool ProfileWheel::NeedAutoShow()
{
    return IsOpenedByLevel() && HasSpins() && Calendar::GetTime().Date() != data->shownDate.Date();
}

void ProfileWheel::AutoShow()
{
    data->shownDate = Calendar::GetTime();
    SetDirty();
}

WheelSpinResult ProfileWheel::Spin()
{
    // Asked before the count goes up, which could change the answer.
    const bool isFree = IsFreeSpin();
    const int plainSpins = Cfg::wheel->extraFreeSpins;
    // With a setting of 2, the first two spins ever made exclude the extras. Later free spins do
    // not, while ad spins still do until two of them have been made.
    const bool excludeExtra = data->totalSpins < plainSpins || (!isFree && data->totalAdSpins < plainSpins);
    const int index = WheelManager::Spin(data->slotsLevels.OrCreate(), excludeExtra);

    data->spinCount = GetSpinsCount() + 1;
    ++data->totalSpins;
    if (!isFree)
        ++data->totalAdSpins;
    data->seriesDate = Calendar::GetTime();

    WheelSpinResult result{index, WheelManager::IncreaseSlotLevels(index, *data->slotsLevels)};
    WheelManager::onStateChanged.Fire();
    SetDirty();
    return result;
}

} // namespace zelkor
