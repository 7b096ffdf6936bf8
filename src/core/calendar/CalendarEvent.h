#pragma once

#include "core/calendar/CalendarActiveRange.h"
#include "core/calendar/CalendarRange.h"

namespace zelkor {

/// The window outside which an event never starts. It holds both its ends; one that is null is open.
struct CalendarEventPeriod {
    bool Contains(DateTime time) const { return (!start || time >= start->Value()) && (!end || time <= end->Value()); }

    Nullable<CalendarTime> start;
    Nullable<CalendarTime> end;

    static const RecordFormatter<CalendarEventPeriod> kFormatter;
};

/// A timed event of the configuration, and the ranges in which it may run.
struct CalendarEvent {
    /// The occurrence that the first active range gives, or null.
    Nullable<CalendarActiveRange> GetActiveRange(DateTime time) const;

    NullableText id;
    /// What the event is for: "avatars", "starfall".
    NullableText type;
    NullableText subtype;
    Nullable<CalendarEventPeriod> period;
    NullableList<CalendarRange> ranges = kEmpty;

    static const RecordFormatter<CalendarEvent> kFormatter;
};

} // namespace zelkor
