#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace zelkor {

/// A window that recurs by a pattern: "10:00", "*:30", "mon 18:30" or "25 dec x * 00:00", whose third piece is ignored.
/// A piece that is neither a number nor a name takes its value from the current time. A pattern of another shape, or
/// one that comes to a date that does not exist, has no window, and says so in the log once.
class TimeRange {
public:
    static constexpr int kAny = -1;

    TimeRange(std::string start, int duration);

    /// The start of the most recent window. With a fixed year it may lie ahead.
    std::optional<DateTime> GetStartTime(DateTime current) const;
    std::optional<DateTime> GetFinishTime(DateTime current) const;
    /// Negative once the window is over, and 0 when there is none.
    std::int64_t GetSecondsLeft(DateTime current) const;
    bool IsActive(DateTime current) const;

    static int Parse(std::string_view text);
    static int ParseDayOfWeek(std::string_view text);
    static int ParseMonth(std::string_view text);

private:
    std::optional<DateTime> FindStart(DateTime current) const;
    DateTime LatestOnWeekday(DateTime time, DateTime current) const;
    std::optional<DateTime> StepBack(DateTime time) const;

    std::string pattern;
    int year = kAny;
    int month = kAny;
    int day = kAny;
    int hours = kAny;
    int minutes = kAny;
    /// Sunday is 0.
    int dayOfWeek = kAny;
    /// In seconds.
    int duration = 0;
    bool isUsable = true;
    mutable bool hasWarned = false;
};

} // namespace zelkor
