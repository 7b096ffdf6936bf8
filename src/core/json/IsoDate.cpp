/*
 * Writes dates as ISO 8601 text and reads them back. Reading pads a bare year, month or day to a
 * full text, and takes anything else apart from the front: nineteen fixed characters, then a
 * fraction, then the zone. Pieces are matched against a digit pattern before numbers are taken
 * from them. What the fraction leaves over goes to InZone, which refuses whatever it does not
 * know, so trailing characters make the whole text invalid.
 */
#include "core/json/IsoDate.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace zelkor {
namespace {

/// In a pattern, 0 stands for any digit.
constexpr std::string_view kFullPattern = "0000-00-00T00:00:00";
constexpr std::string_view kOffsetPattern = "00:00";
/// What a shorter text leaves out.
constexpr std::string_view kEarliest = "0001-01-01T00:00:00";
// The lengths of "2024", "2024-03" and "2024-03-02".
constexpr std::size_t kShortLengths[] = {4, 7, 10};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool Matches(std::string_view text, std::string_view pattern)
{
    // The lengths must agree as well, so a text that is cut short does not match.
    return std::ranges::equal(text, pattern,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

// The characters must already be known to be digits, since nothing is checked here.
int NumberAt(std::string_view text, std::size_t start, std::size_t digits = 2)
{
    int number = 0;
    for (const char digit : text.substr(start, digits))
        number = number * 10 + (digit - '0');
    return number;
}

std::optional<DateTime> ParseWholeSeconds(std::string_view text)
{
    if (!Matches(text, kFullPattern))
        return std::nullopt;
    const CivilTime civil = {
        .year = NumberAt(text, 0, 4),
        .month = NumberAt(text, 5),
        .day = NumberAt(text, 8),
        .hour = NumberAt(text, 11),
        .minute = NumberAt(text, 14),
        .second = NumberAt(text, 17),
    };
    return DateTime::TryFromCivil(civil, DateTime::Kind::Unspecified);
}

/// Leaves a point without digits in place, for the zone to refuse.
TimeSpan TakeFraction(std::string_view& text)
{
    if (!Matches(text.substr(0, 2), ".0"))
        return {};
    text.remove_prefix(1);

    TimeSpan fraction{};
    // Each digit counts a tenth of the one before: ".25" adds 200 ms and 50 ms. Digits finer than
    // a TimeSpan can hold are still consumed, but add nothing, as the unit has been divided down
    // to zero.
    for (TimeSpan unit = 100ms; !text.empty() && IsDigit(text.front()); unit /= 10) {
        fraction += unit * (text.front() - '0');
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<DateTime> InZone(DateTime time, std::string_view zone)
{
    if (zone.empty())
        return time;
    if (zone == "Z")
        return DateTime{time.ticks, DateTime::Kind::Utc};
    // The colon is required, so "+0100" is refused.
    if ((zone.front() != '+' && zone.front() != '-') || !Matches(zone.substr(1), kOffsetPattern))
        return std::nullopt;

    const std::chrono::hours hours(NumberAt(zone, 1));
    const std::chrono::minutes minutes(NumberAt(zone, 4));
    if (hours >= 24h || minutes >= 60min)
        return std::nullopt;
    // The offset is taken away to reach UTC: 12:00 with "+02:00" is 10:00 UTC, which is then
    // turned into local time.
    const TimeSpan offset = zone.front() == '+' ? hours + minutes : -(hours + minutes);
    return Clock::ToLocal(DateTime{time.ticks, DateTime::Kind::Utc}.AddClamped(-offset));
}

std::string FormatZone(DateTime time)
{
    if (time.kind != DateTime::Kind::Local)
        return time.kind == DateTime::Kind::Utc ? "Z" : "";
    // The offset is asked for at this very moment, because it can change within a year. The parts
    // of hh_mm_ss carry no sign, so it is written separately.
    const std::chrono::hh_mm_ss offset(Clock::Get().UtcOffset(Clock::ToUtc(time)));
    return fmt::format("{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                       offset.minutes().count());
}

} // namespace

std::string FormatIsoDate(DateTime time)
{
    const CivilTime civil = time.Civil();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, civil.month, civil.day,
                                   civil.hour, civil.minute, civil.second);
    // The padding keeps the place of the digits: a twentieth of a second is ".0500000", where ".5"
    // would read as a half.
    if (const TimeSpan fraction = time.TimeOfDay() % 1s; fraction != 0s)
        text += fmt::format(".{:07}", fraction.count());
    return text + FormatZone(time);
}

std::optional<DateTime> ParseIsoDate(std::string_view text)
{
    // "2024-03" takes "-01T00:00:00" from the earliest date. The joined text is a temporary that
    // lives until the parse is done.
    if (std::ranges::count(kShortLengths, text.size()) > 0)
        return ParseWholeSeconds(std::string(text).append(kEarliest.substr(text.size())));

    const auto time = ParseWholeSeconds(text.substr(0, kFullPattern.size()));
    if (!time)
        return std::nullopt;
    // The match above has proved that this many characters are there.
    text.remove_prefix(kFullPattern.size());
    const TimeSpan fraction = TakeFraction(text);
    return InZone(*time + fraction, text);
}

} // namespace zelkor
