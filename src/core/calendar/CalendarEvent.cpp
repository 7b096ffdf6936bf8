/*
 * Finds the occurrence of an event that runs at a given time: the period can rule the time out,
 * then the ranges are tried in their listed order.
 */
#include "core/calendar/CalendarEvent.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<CalendarEventPeriod> CalendarEventPeriod::kFormatter = {
    {"start", &CalendarEventPeriod::start},
    {"end", &CalendarEventPeriod::end},
};

const RecordFormatter<CalendarEvent> CalendarEvent::kFormatter = {
    {"id", &CalendarEvent::id},         {"type", &CalendarEvent::type},     {"subtype", &CalendarEvent::subtype},
    {"period", &CalendarEvent::period}, {"ranges", &CalendarEvent::ranges},
};

Nullable<CalendarActiveRange> CalendarEvent::GetActiveRange(DateTime time) const
{
    if (period && !period->Contains(time))
        return {};

    for (const CalendarRange& range : ranges.OrEmpty()) {
        // Made afresh for each range, because IsActive writes its outputs even when it returns
        // false.
        CalendarActiveRange occurrence{.id = id};
        if (range.IsActive(time, occurrence.startTime, occurrence.index)) {
            // An active range has a duration, since IsUsable demands one.
            occurrence.duration = static_cast<int>(range.duration->value / 1s);
            return occurrence;
        }
    }
    return {};
}

} // namespace zelkor
