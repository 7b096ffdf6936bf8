/*
 * Converts ticks to and from calendar fields and Unix time by way of std::chrono, and shifts dates
 * by months. Days are counted from kFirstDay, which is tick 0. TryFromCivil reports bad fields
 * with an empty result and FromCivil with an error, while sums that leave the range fail in
 * operator+, except in AddClamped, which stops at the end.
 */
#include "engine/time/DateTime.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsInYear = 12;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr bool IsWithin(std::int64_t value, std::int64_t first, std::int64_t last)
{
    return value >= first && value <= last;
}

bool Exists(const CivilTime& civil)
{
    // The month is tested before the day because DaysInMonth throws on a bad month. Second 60 is
    // refused, so leap seconds cannot be written.
    return IsWithin(civil.year, 1, kLastYear) && IsWithin(civil.month, 1, kMonthsInYear) &&
           IsWithin(civil.day, 1, DateTime::DaysInMonth(civil.year, civil.month)) && IsWithin(civil.hour, 0, 23) &&
           IsWithin(civil.minute, 0, 59) && IsWithin(civil.second, 0, 59);
}

chrono::sys_days DayOf(DateTime time)
{
    return kFirstDay + chrono::floor<chrono::days>(TimeSpan(time.ticks));
}

/// Cuts a count that would overflow the ticks down to one that is merely out of range.
template <class Unit>
TimeSpan Bounded(std::int64_t count)
{
    constexpr std::int64_t kLongest = chrono::duration_cast<Unit>(TimeSpan(DateTime::kMaxTicks)).count();
    // The limit is the length of the whole range, so the epoch plus or minus it fits 64 bits but
    // falls outside the years allowed, and operator+ raises the error.
    return Unit(std::clamp(count, -kLongest, kLongest));
}

} // namespace

DateTime DateTime::FromCivil(const CivilTime& civil, Kind kind)
{
    if (const auto time = TryFromCivil(civil, kind))
        return *time;
    throw Error("There is no time {:04}-{:02}-{:02} {:02}:{:02}:{:02}", civil.year, civil.month, civil.day, civil.hour,
                civil.minute, civil.second);
}

std::optional<DateTime> DateTime::TryFromCivil(const CivilTime& civil, Kind kind)
{
    if (!Exists(civil))
        return std::nullopt;
    const chrono::sys_days day = chrono::year(civil.year) / civil.month / civil.day;
    const TimeSpan time = chrono::hours(civil.hour) + chrono::minutes(civil.minute) + chrono::seconds(civil.second);
    // The sum is in ticks: 0001-01-02 00:00:01 is 86,401 seconds, or 864,010,000,000 ticks.
    return DateTime{(day - kFirstDay + time).count(), kind};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return UnixEpoch() + Bounded<chrono::seconds>(seconds);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    return UnixEpoch() + Bounded<chrono::milliseconds>(milliseconds);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (!IsWithin(month, 1, kMonthsInYear))
        throw Error("There is no month {}", month);
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

CivilTime DateTime::Civil() const
{
    // Whatever is finer than a second is dropped here.
    const chrono::year_month_day date(DayOf(*this));
    const chrono::hh_mm_ss time(TimeOfDay());
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(unsigned(date.month())),
        .day = static_cast<int>(unsigned(date.day())),
        .hour = static_cast<int>(time.hours().count()),
        .minute = static_cast<int>(time.minutes().count()),
        .second = static_cast<int>(time.seconds().count()),
    };
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

std::int64_t DateTime::UnixSeconds() const
{
    return chrono::duration_cast<chrono::seconds>(*this - UnixEpoch()).count();
}

std::int64_t DateTime::UnixMilliseconds() const
{
    return chrono::duration_cast<chrono::milliseconds>(*this - UnixEpoch()).count();
}

DateTime DateTime::AddMonths(int months) const
{
    CivilTime civil = Civil();
    // Months counted from year 0, in 64 bits so that a huge argument cannot overflow. 2024-01-31
    // plus 1 gives 24289, which is year 2024 and remainder 1, so February, and the day is cut to
    // 29.
    const std::int64_t index = std::int64_t{months} + civil.year * kMonthsInYear + civil.month - 1;
    // Also turns away negative indices, whose quotient is 0 or less, so the remainder below is
    // never negative.
    if (!IsWithin(index / kMonthsInYear, 1, kLastYear))
        FailOutOfRange();
    civil.year = static_cast<int>(index / kMonthsInYear);
    civil.month = static_cast<int>(index % kMonthsInYear) + 1;
    civil.day = std::min(civil.day, DaysInMonth(civil.year, civil.month));
    // The time of day comes from the original ticks, because the civil fields have lost the
    // fraction of a second.
    return FromCivil(civil, kind).Date() + TimeOfDay();
}

DateTime DateTime::AddClamped(TimeSpan span) const
{
    // The span is cut to the room left on either side before it is added, so the sum cannot
    // overflow. One hour after the first moment, going back three hours stops at tick 0.
    return {ticks + std::clamp(span.count(), -ticks, kMaxTicks - ticks), kind};
}

void DateTime::FailOutOfRange()
{
    throw Error("A date lies outside the years 1 to {}", kLastYear);
}

} // namespace zelkor
