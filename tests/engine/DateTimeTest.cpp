/*
 * Checks DateTime against known civil times, mostly at its edges: leap days, month ends, and the
 * first and last moments it can hold.
 */
#include "engine/time/DateTime.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/base/Error.h"

namespace zelkor {

TEST(DateTime, ConvertsBetweenCivilAndUnixTime)
{
    const DateTime leapDay = DateTime::FromCivil({2024, 2, 29, 12, 30, 15});
    EXPECT_EQ(leapDay.UnixSeconds(), 1'709'209'815);
    // That day was a Thursday, which is 4 whether Sunday counts as 0 or Monday as 1.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.Date() + 12h + 30min + 15s, leapDay);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'709'209'815'999).Civil(), (CivilTime{2024, 2, 29, 12, 30, 15}));
    EXPECT_EQ(DateTime::Min().Civil(), (CivilTime{1, 1, 1}));
    EXPECT_EQ(DateTime::Max().Civil(), (CivilTime{9999, 12, 31, 23, 59, 59}));
    EXPECT_EQ((DateTime::UnixEpoch() - 500ms).UnixSeconds(), 0);
}

TEST(DateTime, RefusesTimesThatDoNotExist)
{
    // Day 257 would pass as day 1 if it were cut to eight bits, and hour 24 is not taken as the
    // next midnight.
    for (const CivilTime& civil : {CivilTime{2023, 2, 29}, {2024, 13, 1}, {2024, 1, 257}, {0, 1, 1}, {2024, 1, 1, 24}})
        EXPECT_FALSE(DateTime::TryFromCivil(civil));
    EXPECT_THROW(DateTime::FromCivil({2023, 2, 29}), Error);
}

TEST(DateTime, AddingMonthsKeepsToTheLastDay)
{
    const DateTime start = DateTime::FromCivil({2024, 1, 31, 8});
    // February 2024 has no 31st, so the day becomes 29; two months back crosses into the 30 days
    // of November 2023. The hour stays.
    EXPECT_EQ(start.AddMonths(1), DateTime::FromCivil({2024, 2, 29, 8}));
    EXPECT_EQ(start.AddMonths(-2), DateTime::FromCivil({2023, 11, 30, 8}));
}

TEST(DateTime, NeverLeavesItsRange)
{
    EXPECT_THROW(DateTime::Min() - 1s, Error);
    // A span this long could overflow a plain sum, so the range cannot be checked by adding first
    // and comparing afterwards.
    EXPECT_THROW(DateTime::Max() + TimeSpan::max(), Error);
    EXPECT_THROW(DateTime::Max().AddMonths(1), Error);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::max()), Error);
    EXPECT_EQ(DateTime::UnixEpoch().AddClamped(TimeSpan::min()), DateTime::Min());
    EXPECT_EQ(DateTime::UnixEpoch().AddClamped(TimeSpan::max()), DateTime::Max());
}

} // namespace zelkor
