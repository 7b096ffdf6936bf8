/*
 * Turns seconds in floating point into the engine's ticks, and refuses what is not a number.
 */
#include "engine/time/TimeSpan.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace zelkor {

TimeSpan Seconds(double seconds)
{
    constexpr double kLongest = TotalSeconds(std::chrono::years(10'000));
    if (std::isnan(seconds))
        throw Error("A duration is not a number");
    // The clamp also catches infinities before llround, whose result must fit. 0.0625 becomes 62.5
    // and so 63 ms.
    return std::chrono::milliseconds(std::llround(std::clamp(seconds, -kLongest, kLongest) * 1000));
}

} // namespace zelkor
