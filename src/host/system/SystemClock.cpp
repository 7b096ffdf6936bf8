/*
 * Gives the system's time as a DateTime and the local zone's offset for the instant asked about.
 */
#include "host/system/SystemClock.h"

#include <ctime>

namespace zelkor {

DateTime SystemClock::Now() const
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddClamped(std::chrono::duration_cast<TimeSpan>(sinceEpoch));
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const
{
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    // An instant that cannot be converted counts as UTC.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

} // namespace zelkor
