#pragma once

#include <cstdint>

#include "engine/time/Clock.h"

/// Dates as Unix times and cut to a resolution. A date of unspecified kind counts as local; fractions are cut off.
namespace zelkor::TimeExtensions {

inline constexpr DateTime Epoch = DateTime::UnixEpoch();

inline std::int64_t ToUnixTimestamp(DateTime date)
{
    return Clock::ToUtc(date).UnixSeconds();
}

inline std::int64_t ToUnixMilliseconds(DateTime date)
{
    return Clock::ToUtc(date).UnixMilliseconds();
}

inline DateTime MillisecondsToDateTime(std::int64_t milliseconds)
{
    return DateTime::FromUnixMilliseconds(milliseconds);
}

inline DateTime SecondsToDateTime(std::int64_t seconds)
{
    return DateTime::FromUnixSeconds(seconds);
}

inline DateTime Truncate(DateTime date, TimeSpan resolution)
{
    if (resolution == 0s)
        throw Error("A date cannot be cut to a resolution of zero");
    return date - TimeSpan(date.ticks) % resolution;
}

inline DateTime TruncateMilliseconds(DateTime date)
{
    return Truncate(date, 1s);
}

inline DateTime StartOfDay(DateTime date)
{
    return date.Date();
}

inline DateTime FirstDayOfMonth(DateTime date)
{
    return StartOfDay(date) - std::chrono::days(date.Civil().day - 1);
}

} // namespace zelkor::TimeExtensions
