#pragma once

#include <compare>
#include <cstdint>

#include "engine/time/TimeSpan.h"

namespace zelkor {

/// A date and time of day, counted in ticks from 0001-01-01 00:00. The kind says how it is written as text; comparing
/// and subtracting look at the ticks alone.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.count(), kind}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.count(), kind}; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
};

} // namespace zelkor
