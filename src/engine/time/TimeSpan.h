#pragma once

#include <chrono>
#include <cstdint>

namespace zelkor {

/// A duration in ticks of 100 nanoseconds. The standard literals (`200ms`, `3s`, `24h`) convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

using namespace std::chrono_literals;

/// Rounds to whole milliseconds, halves away from zero. What is beyond ten thousand years counts as that long.
TimeSpan Seconds(double seconds);

constexpr double TotalSeconds(TimeSpan span)
{
    return std::chrono::duration<double>(span).count();
}

} // namespace zelkor
