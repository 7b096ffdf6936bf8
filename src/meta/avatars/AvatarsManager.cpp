/*
 * Starts and ends the avatar event and pays out its chests. The profile holds the active
 * collection and the start time of its calendar range, while `activeRange` lives only in memory
 * and is matched to the profile again after a restart. CheckEvent drives the cycle: it ends an
 * event whose collection is gone, optionally one that is over, and then starts a new one if
 * CanStart agrees. Key and duplicate counts belong to the active collection; without one they read
 * as 0 and changes are ignored.
 */
#include "meta/avatars/AvatarsManager.h"

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "core/calendar/Calendar.h"
#include "core/utils/ColorUtils.h"
#include "engine/base/Log.h"
#include "meta/avatars/AvatarsChestLogic.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"

namespace zelkor {
namespace {

constexpr const char* kCalendarType = "avatars";

} // namespace

void AvatarsManager::Init()
{
    if (Cfg::avatars->collections.IsNullOrEmpty())
        Log::Warning("The avatar event is off: its configuration has no collections");
    CheckEvent(true);
}

// True only when a new event has started. With `stopElapsed` false an event that is over stays
// active until StopEvent is called, and keeps a new one from starting.
bool AvatarsManager::CheckEvent(bool stopElapsed)
{
    if (IsActive() && !GetCollectionData()) {
        // No collections at all is how a publisher turns the event off; losing only this one is a slip.
        if (Cfg::avatars->collections.IsNullOrEmpty())
            Log::Warning("The avatar event ends: it is turned off, as its configuration has no collections");
        else
            Log::Error("The avatar event ends: its collection {} is no longer configured", GetCollectionName());
        EndEvent();
    }

    const auto range = Calendar::GetActiveByType(kCalendarType);
    UpdateActiveRange(range);
    if (stopElapsed)
        StopEvent(range);
    if (!range || IsActive() || !CanStart(*range))
        return false;

    activeRange = range;
    Profile::avatars.StartEvent(*range);
    onStateChanged.Fire();
    return true;
}

bool AvatarsManager::CanStart(const CalendarActiveRange& range)
{
    const int level = Profile::adventure.data->currentLevel;
    if (level < Cfg::avatars->minLevel)
        return false;
    // The current level counts as still to play: at level 91 of 100 there are 10 left, and a
    // reserve of 20 would refuse the start.
    if (Cfg::main->repeatStart == 0 && Cfg::main->levelsCount - (level - 1) < Cfg::avatars->levelReserve)
        return false;
    // This range has already had its event, so one that was completed early does not start again
    // within it.
    if (range.startTime == Profile::avatars.data->started)
        return false;

    // Only whether there is a next collection matters here; the two indices are required by the
    // call and then dropped.
    int index = 0;
    int cycleIndex = 0;
    return Profile::avatars.GetNextCollection(index, cycleIndex).has_value();
}

void AvatarsManager::UpdateActiveRange(const Nullable<CalendarActiveRange>& range)
{
    // Picks up a saved event after a restart. If the calendar no longer gives its range,
    // `activeRange` stays null, IsActivePhase is false and StopEvent ends the event.
    if (range && !activeRange && range->startTime == Profile::avatars.data->started)
        activeRange = range;
}

void AvatarsManager::StopEvent()
{
    StopEvent(Calendar::GetActiveByType(kCalendarType));
}

void AvatarsManager::StopEvent(const Nullable<CalendarActiveRange>& range)
{
    UpdateActiveRange(range);
    // A completed collection is out of its active phase too, so this ends the event even before
    // its time is up.
    if (IsActive() && !IsActivePhase())
        EndEvent();
}

bool AvatarsManager::IsActive()
{
    return !Profile::avatars.data->activeCollection.IsNullOrEmpty();
}

bool AvatarsManager::IsActivePhase()
{
    // EndEvent leaves `activeRange` set, so its start is compared with the profile's to tell
    // whether it belongs to the current event.
    return IsActive() && activeRange && activeRange->startTime == Profile::avatars.data->started &&
           activeRange->IsActive() && !IsCompleted();
}

bool AvatarsManager::IsCompleted()
{
    return Profile::avatars.IsCollectionFinished(GetCollectionName());
}

std::string AvatarsManager::GetCollectionName()
{
    return Profile::avatars.data->activeCollection.OrEmpty();
}

const AvatarCollectionData* AvatarsManager::GetCollectionData()
{
    return Cfg::avatars->collections.OrEmpty().Find(GetCollectionName());
}

Color AvatarsManager::GetCollectionColor()
{
    return ColorUtils::NumberToRGB(Cfg::avatars->collections->at(GetCollectionName()).color);
}

DateTime AvatarsManager::GetEndTime()
{
    // Call this only once a range is known; an active collection alone does not ensure that.
    return activeRange->GetEndTime();
}

void AvatarsManager::AddKeys(int count)
{
    if (IsActive())
        Profile::avatars.AddKeys(GetCollectionName(), count);
}

void AvatarsManager::SetKeys(int count)
{
    if (IsActive())
        Profile::avatars.SetKeys(GetCollectionName(), count);
}

int AvatarsManager::GetKeysCount()
{
    return IsActive() ? Profile::avatars.GetKeysCount(GetCollectionName()) : 0;
}

void AvatarsManager::SetDuplicates(int count)
{
    if (IsActive())
        Profile::avatars.SetDuplicates(GetCollectionName(), count);
}

int AvatarsManager::GetDuplicatesCount()
{
    return IsActive() ? Profile::avatars.GetDuplicatesCount(GetCollectionName()) : 0;
}

bool AvatarsManager::CanOpenKeyChest()
{
    return IsActive() && GetKeysCount() >= Cfg::avatars->keysToOpen;
}

std::optional<AvatarParts> AvatarsManager::OpenKeyChest()
{
    if (!CanOpenKeyChest())
        return std::nullopt;
    // The price is paid before the chest is granted, and any surplus is kept: 12 keys at a price
    // of 10 leave 2.
    SetKeys(GetKeysCount() - Cfg::avatars->keysToOpen);
    return GrantChest(false);
}

std::optional<AvatarParts> AvatarsManager::OpenDuplicateChest()
{
    // Unlike the key chest, this one is refused for a finished collection, since it draws only
    // from avatars that are not open yet.
    if (!IsActive() || IsCompleted() || GetDuplicatesCount() < Cfg::avatars->duplicatesToOpen)
        return std::nullopt;
    SetDuplicates(GetDuplicatesCount() - Cfg::avatars->duplicatesToOpen);
    return GrantChest(true);
}

void AvatarsManager::EndEvent()
{
    // The profile changes first, so that listeners find the event already over.
    Profile::avatars.EndEvent();
    onStateChanged.Fire();
}

AvatarParts AvatarsManager::GrantChest(bool isDuplicateChest)
{
    // The draw depends on what the profile holds so far, so it comes before the parts are added.
    // The returned parts are for showing and must not be added again.
    AvatarParts parts = AvatarsChestLogic::OpenChest(isDuplicateChest);
    Profile::avatars.AddParts(GetCollectionName(), parts, isDuplicateChest);
    return parts;
}

} // namespace zelkor
