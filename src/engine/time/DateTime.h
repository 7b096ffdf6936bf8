#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/time/TimeSpan.h"

namespace zelkor {

/// What a wall calendar and a wall clock show. Months and days count from 1.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CivilTime&) const = default;
};

/// A date and time of day in the years 1 to 9999, counted in ticks from 0001-01-01 00:00, which is also the default.
/// The kind says how it is written as text; everything else here looks at the ticks alone (Clock converts between
/// zones). Arithmetic that leaves the range is an error.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {kMaxTicks}; }
    static constexpr DateTime UnixEpoch() { return {kUnixEpochTicks, Kind::Utc}; }

    /// `FromCivil({2024, 3, 2, 12, 30})`. A date or a time of day that does not exist is an error.
    static DateTime FromCivil(const CivilTime& civil, Kind kind = Kind::Utc);
    static std::optional<DateTime> TryFromCivil(const CivilTime& civil, Kind kind = Kind::Utc);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    static int DaysInMonth(int year, int month);

    CivilTime Civil() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks) % std::chrono::days(1); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return {ticks - TimeOfDay().count(), kind}; }

    /// Both cut toward zero.
    std::int64_t UnixSeconds() const;
    std::int64_t UnixMilliseconds() const;

    /// A day that the other month lacks becomes its last one.
    DateTime AddMonths(int months) const;
    /// Stops at the ends of the range, where + would fail.
    DateTime AddClamped(TimeSpan span) const;

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    constexpr DateTime operator+(TimeSpan span) const
    {
        if (span.count() < -ticks || span.count() > kMaxTicks - ticks)
            FailOutOfRange();
        return {ticks + span.count(), kind};
    }

    constexpr DateTime operator-(TimeSpan span) const
    {
        if (span == TimeSpan::min())
            FailOutOfRange();
        return *this + -span;
    }

    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    [[noreturn]] static void FailOutOfRange();
};

} // namespace zelkor
