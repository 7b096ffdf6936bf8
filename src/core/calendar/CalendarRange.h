#pragma once

#include <optional>

#include "core/calendar/CalendarSpan.h"
#include "core/calendar/CalendarTime.h"
#include "core/calendar/TimeRange.h"
#include "core/json/Record.h"

namespace zelkor {

/// One way in which an event recurs: by a `repeat` pattern, or from a `start`, once or `every` so often. A range that
/// makes no sense is never active, and says so in the log once.
struct CalendarRange {
    /// Also gives the start and the number of the latest occurrence. An occurrence does not hold its own end.
    bool IsActive(DateTime current, DateTime& startTime, int& rangeIndex) const;

    /// A TimeRange pattern. With one, `start` and `every` play no part.
    NullableText repeat;
    Nullable<CalendarTime> start;
    Nullable<CalendarSpan> every;
    Nullable<CalendarSpan> duration;
    /// The number of the first occurrence.
    int startIndex = 0;

    static const RecordFormatter<CalendarRange> kFormatter;

private:
    bool IsUsable() const;
    std::optional<DateTime> PatternStart(DateTime current) const;

    mutable std::optional<TimeRange> timeRange;
    mutable bool hasWarned = false;
};

} // namespace zelkor
