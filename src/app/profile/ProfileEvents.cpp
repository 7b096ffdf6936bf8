/*
 * Starts each configured event once, grants its goods, and keeps a saved copy of the calendar's
 * live periods. InitCalendar hands the saved periods to the calendar; from then on the calendar's
 * signals bring its changes back through WhenCalendarChanged. The period queries read that copy,
 * while the time they compare with comes from the calendar, whose clock is GetTime.
 */
#include "app/profile/ProfileEvents.h"

#include <algorithm>

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileStats.h"
#include "core/calendar/Calendar.h"
#include "core/utils/TimeExtensions.h"
#include "engine/time/Clock.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/starfall/StarfallManager.h"
#include "scheme/config/CalendarData.h"
#include "scheme/config/EventsConfigData.h"
#include "services/stats/events/ProfileBusEvents.h"

namespace zelkor {

void ProfileEvents::InitCalendar()
{
    // The listeners and the clock are in place before Init and the forced stops, so that a change
    // signalled during either is recorded too.
    Calendar::onEnded.Add(this, &ProfileEvents::WhenCalendarChanged);
    Calendar::onStarted.Add(this, &ProfileEvents::WhenCalendarChanged);
    Calendar::SetTimeProvider([this] { return GetTime(); });

    // The stats must be loaded by now: calendar events can be set relative to the moment of
    // installation or to the start of that day.
    const DateTime installTime = Profile::stats.data->installTime;
    Calendar::Init(Cfg::calendar->events.OrEmpty(), data->periods.OrEmpty(),
                   {{"installTime", installTime}, {"installDay", TimeExtensions::StartOfDay(installTime)}});
    for (const std::string& id : Cfg::calendar->forceStop.OrEmpty())
        Calendar::StopEvent(id);
}

DateTime ProfileEvents::GetTime() const
{
    return Clock::UtcNow().AddClamped(data->clockSpan.value);
}

std::vector<std::string> ProfileEvents::CheckEvents(bool stopElapsed)
{
    std::vector<std::string> startedNow;
    for (const EventConfigData& event : *Cfg::events->list) {
        // An id in `started` bars the event for as long as the record lives, even if its
        // requirements are met again.
        if (IsEventStarted(*event.id) || !event.requirements->IsMet())
            continue;
        StartEvent(event);
        startedNow.push_back(*event.id);
    }

    // What the calendar starts here is not among the returned ids.
    Calendar::CheckEvents();
    if (AvatarsManager::CheckEvent(stopElapsed))
        startedNow.emplace_back("avatars");
    if (StarfallManager::CheckEvent(stopElapsed))
        startedNow.emplace_back("starfall");
    return startedNow;
}

void ProfileEvents::StartEvent(const EventConfigData& event)
{
    // The signal comes last, so its listeners find the goods in stock, the periods requested and
    // IsEventStarted true for this id.
    Profile::items.AccureItems(event.items, "onboring", AccureItemsEvent::Earned);
    Profile::PerformActions(event.actions);
    StartPeriods(event.periods);
    data->started.OrCreate().push_back(*event.id);
    SetDirty();
    onEventStarted.Fire(*event.id);
}

bool ProfileEvents::IsEventStarted(std::string_view id) const
{
    return std::ranges::count(data->started.OrEmpty(), id) > 0;
}

void ProfileEvents::StopEvents()
{
    AvatarsManager::StopEvent();
}

void ProfileEvents::StartPeriods(const NullableList<PeriodConfigData>& periods)
{
    for (const PeriodConfigData& period : periods.OrEmpty())
        StartPeriod(period.id, period.duration);
}

void ProfileEvents::StartPeriod(const NullableText& id, int durationSeconds)
{
    // The record is not touched here; WhenCalendarChanged copies the ranges over when the calendar
    // signals. The start is in the calendar's time, so the debug offset shifts it as well.
    Calendar::StartEvent(CalendarActiveRange{.id = id, .startTime = Calendar::GetTime(), .duration = durationSeconds});
}

bool ProfileEvents::IsPeriodActive(std::string_view id) const
{
    // The end is exclusive: a period that ends at 11:00 is active at 10:59 and over at 11:00. An
    // unknown id gets the epoch as its end and so counts as over.
    return Calendar::GetTime() < GetPeriodEndTime(id);
}

DateTime ProfileEvents::GetPeriodEndTime(std::string_view id) const
{
    for (const CalendarActiveRange& period : data->periods.OrEmpty()) {
        // If several ranges share the id, the first one decides.
        if (period.id == id)
            return period.GetEndTime();
    }
    return DateTime::UnixEpoch();
}

void ProfileEvents::WhenCalendarChanged(const CalendarActiveRange&)
{
    // The whole list is replaced whichever occurrence changed, so ended periods drop out without a
    // search.
    data->periods = Calendar::GetActiveRanges();
    SetDirty();
}

} // namespace zelkor
