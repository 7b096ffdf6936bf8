/*
 * Moves a hand-set clock through the calendar code and compares what starts and ends with expected
 * strings. The calendar is reached through static calls, so within a test the order of steps
 * matters: each check builds on the ranges that earlier ones left active. The fixture listens to
 * the start and end signals and gathers them as short notes, which a check returns and clears. The
 * other tests cover how spans, dates, patterns and JSON records are read.
 */
#include "core/calendar/Calendar.h"

#include "core/json/JsonUtils.h"
#include "scheme/RecordForms.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

template <class T>
T Read(std::string_view json)
{
    return *JsonUtils::FromJsonString<T>(json);
}

// The year is always 2025, so an expected date in another year has to come from FromCivil
// directly.
DateTime At(int month, int day, int hour = 0, int minute = 0)
{
    return DateTime::FromCivil({2025, month, day, hour, minute});
}

struct CalendarTest : GameTest, Object {
    CalendarTest()
    {
        Calendar::onStarted.Add(this, [this](const CalendarActiveRange& range) { Note('+', range); });
        Calendar::onEnded.Add(this, [this](const CalendarActiveRange& range) { Note('-', range); });
    }

    // Appending keeps the order of the signals: the start of "week" with index 11 becomes
    // "+week11".
    void Note(char sign, const CalendarActiveRange& range)
    {
        news += fmt::format("{}{}{}", sign, range.id, range.index);
    }

    // Also returns notes made since the previous check, such as those from a direct StopEvent.
    std::string CheckAt(DateTime time)
    {
        // The time is captured by copy because the provider stays installed after this call
        // returns.
        Calendar::SetTimeProvider([time] { return time; });
        Calendar::CheckEvents();
        return std::exchange(news, {});
    }

    std::string news;
};

TEST_F(CalendarTest, SpansReadLooselyAndAreWrittenOneWay)
{
    // A minus anywhere negates the whole sum, so "1 d - 2h" is -(86400 + 7200) = -93600 seconds.
    // Repeated units add up, and reading stops at the first unknown unit: "1m10x5m1h" keeps only
    // its first minute.
    const std::tuple<const char*, TimeSpan, const char*> cases[] = {
        {"1d2h3m4s", 93784s, "1d2h3m4s"},
        {"1 d - 2h", -93600s, "-1d2h"},
        {"1h1h90s", 7290s, "2h1m30s"},
        {"90", 0s, "0s"},
        {"1m10x5m1h", 60s, "1m"},
        {"1D", 0s, "0s"},
        {"", 0s, "0s"},
    };
    for (const auto& [text, span, written] : cases) {
        EXPECT_EQ(CalendarSpan::FromString(text).value, span) << text;
        EXPECT_EQ(CalendarSpan::GetString(span), written);
    }
}

TEST_F(CalendarTest, AFormulaIsADateOrANamedDateWithAnOffset)
{
    Calendar::AddNamedDate("install", At(3, 1));
    EXPECT_THROW(Calendar::AddNamedDate("install", At(3, 2)), Error);
    EXPECT_EQ(CalendarTime{"25/12/2025 18:30"}.Value(), At(12, 25, 18, 30));
    EXPECT_EQ(CalendarTime{"@install"}.Value(), At(3, 1));
    // Only the first offset counts: 1 March plus two days, with "+5d" ignored.
    EXPECT_EQ(CalendarTime{"@install+2d+5d"}.Value(), At(3, 3));
    // An unreadable formula or unknown name yields the minimum date instead of an error. The
    // negative offset in "@other+-1d" must not push the result below that minimum.
    for (const char* bad : {"", "2025-12-25", "5/12/2025 18:30", "30/02/2025 00:00", "@other", "@other+-1d"})
        EXPECT_EQ(CalendarTime{bad}.Value(), DateTime::Min()) << bad;
}

TEST_F(CalendarTest, APatternGivesItsMostRecentStart)
{
    // 10 March 2025 is a Monday.
    const std::tuple<const char*, DateTime, std::optional<DateTime>> cases[] = {
        {"10:00", At(3, 10, 10), At(3, 10, 10)},
        {"10:00", At(3, 10, 9), At(3, 9, 10)},
        {"*:30", At(3, 10, 10, 15), At(3, 10, 9, 30)},
        {"mon 18:30", At(3, 10, 19), At(3, 10, 18, 30)},
        {"mon 18:30", At(3, 10, 18, 30), At(3, 3, 18, 30)},
        {"mon 18:30", At(3, 12), At(3, 10, 18, 30)},
        {"Mon 18:30", At(3, 13), At(3, 12, 18, 30)},
        {"25 dec x * 00:00", At(3, 1), DateTime::FromCivil({2024, 12, 25})},
        {"20 * x * 00:00", At(3, 1), At(2, 20)},
        {"25 12 x 2025 00:00", At(3, 1), At(12, 25)},
        {"31 * x * 00:00", At(4, 30), {}},
        {"31 * x * 00:00", At(3, 1), {}},
        {"25/12/2025 00:00", At(12, 25), {}},
        {"9 10:00", At(3, 1), {}},
    };
    for (const auto& [pattern, now, start] : cases)
        EXPECT_EQ(TimeRange(pattern, 60).GetStartTime(now), start) << pattern;

    // The 7200 seconds run from 10:00 to 12:00, and the end itself is outside.
    EXPECT_TRUE(TimeRange("10:00", 7200).IsActive(At(3, 10, 11)));
    EXPECT_FALSE(TimeRange("10:00", 7200).IsActive(At(3, 10, 12)));
}

TEST_F(CalendarTest, OccurrencesStartOnceAndEndAfterTheirLastMoment)
{
    // "week" repeats from 1 January with indexes from 10, so 8 January is 10 + 1 = 11. The first
    // range of "day" lies in 2030, so its second one supplies the occurrences.
    const auto events = Read<std::vector<CalendarEvent>>(R"([
        {"id":"week","type":"avatars","ranges":[{"start":"01/01/2025 00:00","every":"7d","duration":"2d","startIndex":10}]},
        {"id":"day","type":"avatars","period":{"start":"09/01/2025 00:00","end":"12/01/2025 00:00"},
         "ranges":[{"start":"01/01/2030 00:00","duration":"1d"},{"repeat":"00:00","duration":"1d"}]}])");
    Calendar::Init(events, {{"gone", At(1, 1), 60}}, {});

    // The restored "gone" range lasted 60 seconds on 1 January, so it ends before anything new
    // starts.
    EXPECT_EQ(CheckAt(At(1, 9, 12)), "-gone0+week11+day0");
    EXPECT_EQ(Calendar::GetActiveByType("avatars")->startTime, At(1, 8));
    EXPECT_FALSE(Calendar::GetActiveByType("starfall"));
    EXPECT_FALSE(Calendar::StartEvent(Calendar::GetActiveRanges().front()));

    EXPECT_FALSE(events[0].GetActiveRange(At(1, 10)));
    // At midnight both two-day "week11" and one-day "day0" are exactly over, yet a check ends a
    // range only after that moment. A minute later both end, and the next "day" starts.
    EXPECT_EQ(CheckAt(At(1, 10)), "");
    EXPECT_EQ(CheckAt(At(1, 10, 1)), "-week11-day0+day0");
    EXPECT_EQ(CheckAt(At(1, 15)), "-day0+week12");

    // Stopping doesn't use up the occurrence: its window is still open, so the next check starts
    // index 12 again.
    Calendar::StopEvent("week");
    EXPECT_EQ(CheckAt(At(1, 15)), "-week12+week12");
}

TEST_F(CalendarTest, ARangeThatMakesNoSenseIsNeverActiveAndLoggedOnce)
{
    // The nine-day durations would cover both checks if a range were accepted, so silence shows
    // that each was refused.
    Calendar::AddEvent(Read<CalendarEvent>(R"({"id":"bad","ranges":[
        {"start":"01/01/2025 00:00","every":"0s","duration":"9d"},
        {"start":"01/01/2025 00:00","every":"-1d","duration":"9d"},
        {"start":"01/01/2025 00:00"}, {"duration":"9d"},
        {"repeat":"daily","duration":"9d"}, {"repeat":"25:00","duration":"9d"}]})"));
    EXPECT_EQ(CheckAt(At(1, 2)) + CheckAt(At(1, 3)), "");
    // One entry for each of the six ranges: the second check adds none.
    EXPECT_EQ(host.log.size(), 6u);
}

TEST_F(CalendarTest, RecordsKeepTheirJsonForm)
{
    const char* event = R"({"id":"a","type":"b","subtype":"c","period":{"start":"@x+1d","end":null},"ranges":)"
                        R"([{"repeat":"10:00","start":"@y","every":"7d","duration":"1h","startIndex":3}]})";
    const char* live = R"({"id":"a","startTime":"2025-01-08T00:00:00Z","duration":60,"index":2})";
    EXPECT_EQ(JsonUtils::GetJsonString(Read<CalendarEvent>(event)), event);
    EXPECT_EQ(JsonUtils::GetJsonString(Read<CalendarActiveRange>(live)), live);
    EXPECT_EQ(JsonUtils::GetJsonString(CalendarEvent()),
              R"({"id":null,"type":null,"subtype":null,"period":null,"ranges":[]})");
    // Null is refused for this span, although the period's "end" above accepts it.
    EXPECT_THROW(Read<CalendarRange>(R"({"every":null})"), Error);

    ExpectForms<CalendarRange>(R"({"repeat":null,"start":null,"every":null,"duration":null,"startIndex":0})",
                               R"({"repeat":"","start":"@install+1h","every":"1d","duration":"0s","startIndex":-1})");
    ExpectForms<CalendarEventPeriod>(R"({"start":null,"end":null})", R"({"start":"","end":"@x"})");
    ExpectForms<CalendarActiveRange>(R"({"id":null,"startTime":"0001-01-01T00:00:00","duration":0,"index":0})", live);
}

} // namespace
} // namespace zelkor
