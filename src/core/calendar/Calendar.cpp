/*
 * Holds the configured events, the live occurrences and the named dates in static state, which
 * Init replaces as a whole. CheckEvents drives the calendar by ending and then starting
 * occurrences, while StartEvent and StopEvent do the same for a single one. The list of live
 * occurrences is changed before a signal fires, so a listener sees the new state.
 */
#include "core/calendar/Calendar.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace zelkor {

void Calendar::Init(std::vector<CalendarEvent> configured, std::vector<CalendarActiveRange> live,
                    TextMap<DateTime> dates)
{
    events = std::move(configured);
    activeRanges = std::move(live);
    namedDates = std::move(dates);
}

void Calendar::CheckEvents()
{
    // Ending comes first: an occurrence that is over but still listed would keep the next one of
    // the same id from starting in this check.
    EndElapsed();

    // By index, since a listener may add events.
    const DateTime now = GetTime();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // An event that is not due gives null here, which StartEvent turns down.
        if (FindLive(events[i].id) == activeRanges.end())
            StartEvent(events[i].GetActiveRange(now));
    }
}

bool Calendar::StartEvent(const Nullable<CalendarActiveRange>& occurrence)
{
    if (!occurrence || FindLive(occurrence->id) != activeRanges.end())
        return false;

    activeRanges.push_back(*occurrence);
    onStarted.Fire(*occurrence);
    return true;
}

void Calendar::StopEvent(const NullableText& id)
{
    const auto live = FindLive(id);
    if (live == activeRanges.end())
        return;

    // Moved out before the erase, since the listeners need it after its place in the list is gone.
    const CalendarActiveRange stopped = std::move(*live);
    activeRanges.erase(live);
    onEnded.Fire(stopped);
}

DateTime Calendar::GetTime()
{
    return timeProvider ? timeProvider() : Clock::UtcNow();
}

Nullable<CalendarActiveRange> Calendar::GetActiveByType(std::string_view type)
{
    for (const CalendarActiveRange& live : activeRanges) {
        const CalendarEvent* event = live.GetEvent();
        // An occurrence whose event cannot be found is passed over.
        if (event && event->type == type)
            return live;
    }
    return {};
}

const CalendarEvent* Calendar::GetEvent(const NullableText& id)
{
    const auto found = std::ranges::find_if(events, [&](const CalendarEvent& event) { return event.id == id; });
    return found == events.end() ? nullptr : &*found;
}

void Calendar::AddNamedDate(std::string_view name, DateTime date)
{
    // Checked first, because the assignment below would silently overwrite the earlier date.
    if (namedDates.contains(name))
        throw Error("The calendar already has a date named {}", name);
    namedDates[name] = date;
}

void Calendar::EndElapsed()
{
    // Sorted into two lists before any signal fires, so listeners may start or stop events without
    // disturbing the loop.
    std::vector<CalendarActiveRange> running;
    std::vector<CalendarActiveRange> ended;
    for (const CalendarActiveRange& live : activeRanges)
        (live.IsEnded() ? ended : running).push_back(live);

    activeRanges = std::move(running);
    for (const CalendarActiveRange& occurrence : ended)
        onEnded.Fire(occurrence);
}

// The iterator holds only until the list of live occurrences changes.
std::vector<CalendarActiveRange>::iterator Calendar::FindLive(const NullableText& id)
{
    return std::ranges::find_if(activeRanges, [&](const CalendarActiveRange& live) { return live.id == id; });
}

} // namespace zelkor
