/*
 * Reads the calendar's clock and configuration to answer whether a saved occurrence is over and
 * which event it came from.
 */
#include "core/calendar/CalendarActiveRange.h"

#include "core/calendar/Calendar.h"
#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<CalendarActiveRange> CalendarActiveRange::kFormatter = {
    {"id", &CalendarActiveRange::id},
    {"startTime", &CalendarActiveRange::startTime},
    {"duration", &CalendarActiveRange::duration},
    {"index", &CalendarActiveRange::index},
};

bool CalendarActiveRange::IsEnded() const
{
    const DateTime now = Calendar::GetTime();
    // With a start at 10:00 and a duration of 3600, 11:00:00 is still active.
    return now < startTime || now > GetEndTime();
}

const CalendarEvent* CalendarActiveRange::GetEvent() const
{
    return Calendar::GetEvent(id);
}

} // namespace zelkor
