/*
 * Decides whether a recurring range covers a moment, and which occurrence that is. IsActive takes
 * a first start from the pattern or the fixed start, moves a repeating fixed start on by whole
 * steps, and holds the time since then against the duration.
 */
#include "core/calendar/CalendarRange.h"

#include "core/json/JsonUtils.h"
#include "engine/base/Log.h"

namespace zelkor {

const RecordFormatter<CalendarRange> CalendarRange::kFormatter = {
    {"repeat", &CalendarRange::repeat},         {"start", &CalendarRange::start},
    {"every", &CalendarRange::every},           {"duration", &CalendarRange::duration},
    {"startIndex", &CalendarRange::startIndex},
};

bool CalendarRange::IsActive(DateTime current, DateTime& startTime, int& rangeIndex) const
{
    // Set before any return, so that the caller gets defined values from an inactive range too.
    startTime = DateTime::Min();
    rangeIndex = startIndex;
    if (!IsUsable()) {
        if (!std::exchange(hasWarned, true))
            Log::Warning("The calendar range {} can never be active", JsonUtils::GetJsonString(*this));
        return false;
    }

    const bool hasPattern = !repeat.IsNullOrEmpty();
    const std::optional<DateTime> first = hasPattern ? PatternStart(current) : start->Value();
    if (!first || *first > current)
        return false;

    startTime = *first;
    if (every && !hasPattern) {
        // The current time is not before the start here, and IsUsable has ruled out a step of
        // zero. With a start on 1 January, "7d" and a current time of 16 January, 15 days give 2
        // steps: the start becomes 15 January.
        const std::int64_t steps = (current - startTime) / every->value;
        rangeIndex = static_cast<int>(startIndex + steps);
        startTime += steps * every->value;
    }
    return current - startTime < duration->value;
}

bool CalendarRange::IsUsable() const
{
    const bool hasSteps = start && (!every || every->value > 0s);
    return duration && (hasSteps || !repeat.IsNullOrEmpty());
}

std::optional<DateTime> CalendarRange::PatternStart(DateTime current) const
{
    // Parsed once. The kept object also holds the flag that limits its warning to one.
    if (!timeRange)
        timeRange.emplace(*repeat, static_cast<int>(duration->value / 1s));
    return timeRange->GetStartTime(current);
}

} // namespace zelkor
