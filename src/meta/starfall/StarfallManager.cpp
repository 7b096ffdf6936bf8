/*
 * Ties the calendar's active range to the saved record: a run is the same one when their start
 * times match. CheckEvent works in a fixed order: it takes up a saved run, ends one that is out of
 * its active phase if asked to, and only then starts a new one. isOngoing and startedRange live in
 * memory alone, so after a restart they are rebuilt from the record.
 */
#include "meta/starfall/StarfallManager.h"

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfileStarfall.h"
#include "core/calendar/Calendar.h"
#include "engine/base/Log.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/StarfallData.h"

namespace zelkor {
namespace {

constexpr const char* kCalendarType = "starfall";

bool HasPrizes()
{
    // Only the first set is looked at; an empty one counts as no prizes.
    return !Cfg::starfall->prizes.IsNullOrEmpty() && !Cfg::starfall->prizes->front().second.empty();
}

bool HasPrizeSet(const std::string& name)
{
    return Cfg::starfall->prizes.OrEmpty().Find(name) != nullptr;
}

/// A record that the console has reset, or that a save brought back without its prize set, holds no run.
bool HoldsRun(const ProfileStarfallData& record, const CalendarActiveRange& range)
{
    return record.started == range.startTime && !record.prizesType.IsNullOrEmpty();
}

} // namespace

void StarfallManager::Init()
{
    if (!HasPrizes())
        Log::Warning("The starfall is off: its configuration has no prizes");
    CheckEvent(true);
}

bool StarfallManager::CheckEvent(bool stopElapsed)
{
    const auto range = Calendar::GetActiveByType(kCalendarType);
    UpdateStartedRange(range);
    if (stopElapsed)
        StopEvent(range);
    if (!range || isOngoing || !CanStart(*range))
        return false;

    // State and record are set before the signal, since listeners such as the menu button read
    // them at once.
    startedRange = range;
    isOngoing = true;
    Profile::starfall.StartEvent(*range);
    onStateChanged.Fire();
    return true;
}

bool StarfallManager::CanStart(const CalendarActiveRange& range)
{
    const auto& progress = *Profile::adventure.data;
    if (!HasPrizes() || progress.currentLevel < Cfg::starfall->minLevel)
        return false;
    // With 500 levels, 480 completed and a reserve of 30, the 20 left are too few to start.
    const int levelsLeft = Cfg::main->levelsCount - progress.totalCompletedLevels();
    if (Cfg::main->repeatStart == 0 && levelsLeft < Cfg::starfall->levelReserve)
        return false;
    return !HoldsRun(*Profile::starfall.data, range);
}

void StarfallManager::UpdateStartedRange(const Nullable<CalendarActiveRange>& range)
{
    // A range already held is kept, so a run stopped in this session is not taken up again.
    if (!range || startedRange || range->startTime != Profile::starfall.data->started)
        return;
    startedRange = range;
    isOngoing = true;
}

void StarfallManager::StopEvent()
{
    StopEvent(Calendar::GetActiveByType(kCalendarType));
}

void StarfallManager::StopEvent(const Nullable<CalendarActiveRange>& range)
{
    UpdateStartedRange(range);
    if (!isOngoing || IsActivePhase())
        return;
    // No prizes at all is how a publisher turns the event off; losing only this set is a slip.
    const ProfileStarfallData& record = *Profile::starfall.data;
    // The order matters: with no prizes the set is missing too, and would be logged as an error.
    // An event that merely ran out ends without a message.
    if (!HasPrizes())
        Log::Warning("The starfall ends: it is turned off, as its configuration has no prizes");
    else if (!HoldsRun(record, *startedRange))
        Log::Warning("The starfall ends: its saved record no longer holds the run");
    else if (!HasPrizeSet(record.prizesType.OrEmpty()))
        Log::Error("The starfall ends: its prize set \"{}\" is no longer configured", record.prizesType.OrEmpty());
    isOngoing = false;
    onStateChanged.Fire();
}

bool StarfallManager::IsActivePhase()
{
    return isOngoing && startedRange && startedRange->startTime == Profile::starfall.data->started &&
           startedRange->IsActive() && !IsCompleted();
}

bool StarfallManager::IsCompleted()
{
    return Profile::starfall.IsAllPrizesTook();
}

void StarfallManager::AddStars(int stars)
{
    if (isOngoing)
        Profile::starfall.AddStars(stars);
}

bool StarfallManager::CanTakePrize()
{
    // The time is not checked, so a prize that was reached can still be taken until the event
    // stops.
    return isOngoing && !IsCompleted() && Profile::starfall.data->stars >= Profile::starfall.GetNextPrize().stars;
}

} // namespace zelkor
