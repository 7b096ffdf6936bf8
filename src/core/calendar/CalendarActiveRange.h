#pragma once

#include "core/json/Record.h"
#include "engine/time/DateTime.h"

namespace zelkor {

struct CalendarEvent;

/// One occurrence of a calendar event, or a timed period that has no event behind it. The profile saves these.
struct CalendarActiveRange {
    DateTime GetEndTime() const { return startTime.AddClamped(std::chrono::seconds(duration)); }

    /// By the calendar's clock. A time before the start counts as ended, and the very moment of the end does not.
    bool IsEnded() const;
    bool IsActive() const { return !IsEnded(); }

    /// Null when the configuration has no event of this id.
    const CalendarEvent* GetEvent() const;

    NullableText id;
    DateTime startTime;
    /// In seconds.
    int duration = 0;
    int index = 0;

    static const RecordFormatter<CalendarActiveRange> kFormatter;
};

} // namespace zelkor
