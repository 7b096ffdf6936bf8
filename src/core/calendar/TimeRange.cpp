/*
 * Parses a recurring time pattern into fields and finds the start that it gives for a moment. The
 * constructor tells the shapes of pattern apart by their number of pieces. FindStart fills the
 * open fields from the current time and, unless the year is fixed, moves a start that lies ahead
 * back to an earlier one. The finish, the seconds left and the activity test all build on
 * GetStartTime, which also gives the warning.
 */
#include "core/calendar/TimeRange.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/utils/StringUtils.h"
#include "engine/base/Log.h"

namespace zelkor {
namespace {

using Name = std::string_view;
constexpr std::array<Name, 12> Monthes{"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<Name, 7> DaysOfWeek{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// Names are tried first, then numbers: as a month, both "mar" and "3" give 3.
int ParseNamed(std::string_view text, std::span<const Name> names, int firstNumber)
{
    const auto found = std::ranges::find(names, text);
    return found == names.end() ? TimeRange::Parse(text) : firstNumber + static_cast<int>(found - names.begin());
}

int OrCurrent(int field, int current)
{
    return field == TimeRange::kAny ? current : field;
}

} // namespace

TimeRange::TimeRange(std::string start, int duration) : pattern(std::move(start)), duration(duration)
{
    const auto pieces = StringUtils::Split(pattern, ": /");
    if (pieces.size() == 2) {
        hours = Parse(pieces[0]);
        minutes = Parse(pieces[1]);
    } else if (pieces.size() == 3) {
        dayOfWeek = ParseDayOfWeek(pieces[0]);
        hours = Parse(pieces[1]);
        minutes = Parse(pieces[2]);
        // kAny passes, and the pattern then works like one without a weekday. A number such as 7
        // must not pass, because LatestOnWeekday would never find that day.
        isUsable = dayOfWeek >= kAny && dayOfWeek < std::ssize(DaysOfWeek);
    } else if (pieces.size() >= 6) {
        day = Parse(pieces[0]);
        month = ParseMonth(pieces[1]);
        year = Parse(pieces[3]);
        hours = Parse(pieces[4]);
        minutes = Parse(pieces[5]);
    } else {
        isUsable = false;
    }
}

std::optional<DateTime> TimeRange::GetStartTime(DateTime current) const
{
    const auto start = isUsable ? FindStart(current) : std::nullopt;
    if (!start && !std::exchange(hasWarned, true))
        Log::Warning("The calendar pattern \"{}\" names no time that exists", pattern);
    return start;
}

std::optional<DateTime> TimeRange::GetFinishTime(DateTime current) const
{
    const auto start = GetStartTime(current);
    return start ? start->AddClamped(std::chrono::seconds(duration)) : start;
}

std::int64_t TimeRange::GetSecondsLeft(DateTime current) const
{
    // Without a window the current time stands in for the finish, which makes the difference 0.
    return (GetFinishTime(current).value_or(current) - current) / 1s;
}

bool TimeRange::IsActive(DateTime current) const
{
    // An empty start compares as less than any time, so it is the second test that turns a missing
    // window down. The first one turns down a start that lies ahead.
    return GetStartTime(current) <= current && GetSecondsLeft(current) > 0;
}

int TimeRange::Parse(std::string_view text)
{
    return StringUtils::TryParseInt(text).value_or(kAny);
}

int TimeRange::ParseDayOfWeek(std::string_view text)
{
    return ParseNamed(text, DaysOfWeek, 0);
}

int TimeRange::ParseMonth(std::string_view text)
{
    return ParseNamed(text, Monthes, 1);
}

std::optional<DateTime> TimeRange::FindStart(DateTime current) const
{
    const CivilTime now = current.Civil();
    // The filled-in date may not exist, such as day 31 while the current month is April.
    const auto time =
        DateTime::TryFromCivil({OrCurrent(year, now.year), OrCurrent(month, now.month), OrCurrent(day, now.day),
                                OrCurrent(hours, now.hour), OrCurrent(minutes, now.minute)});
    if (!time)
        return {};
    if (dayOfWeek != kAny)
        return LatestOnWeekday(*time, current);
    return year == kAny && *time > current ? StepBack(*time) : time;
}

DateTime TimeRange::LatestOnWeekday(DateTime time, DateTime current) const
{
    // For "mon 18:30" on a Wednesday at 12:00, the search begins at Wednesday 18:30 and ends two
    // days earlier. It takes seven steps at most, as the first candidate lies on the current day.
    while (time.DayOfWeek() != dayOfWeek || time >= current)
        time -= 24h;
    return time;
}

std::optional<DateTime> TimeRange::StepBack(DateTime time) const
{
    // The step is the smallest unit that the pattern leaves open. At 10:15, "*:30" goes from 10:30
    // to 09:30, while at 09:00 "10:00" goes to the day before.
    if (month == kAny && day == kAny)
        return time - (hours != kAny ? 24h : 1h);

    const DateTime earlier = time.AddMonths(month != kAny ? -12 : -1);
    // The month stepped into may lack the day: 31 March has no counterpart in February.
    return earlier.Civil().day == time.Civil().day ? std::optional(earlier) : std::nullopt;
}

} // namespace zelkor
