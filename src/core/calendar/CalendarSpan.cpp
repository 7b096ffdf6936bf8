/*
 * Converts durations between text and whole seconds through one table of unit letters. Reading
 * gathers characters until a unit letter closes a number, and writing divides by each unit in
 * turn.
 */
#include "core/calendar/CalendarSpan.h"

#include <algorithm>

#include "core/utils/StringUtils.h"

namespace zelkor {
namespace {

struct Unit {
    char letter;
    unsigned seconds;
};

// GetString needs the largest unit first.
constexpr Unit kUnits[] = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};

} // namespace

CalendarSpan CalendarSpan::FromString(std::string_view text)
{
    unsigned total = 0;
    std::string buffer;
    for (const char letter : text) {
        const Unit* unit = std::ranges::find(kUnits, letter, &Unit::letter);
        // Without a readable number before it, a unit letter is kept like any other character.
        // Digits that no unit follows add nothing, so "90" gives 0.
        const auto count = unit == std::end(kUnits) ? std::nullopt : StringUtils::TryParseInt(buffer);
        if (count) {
            total += static_cast<unsigned>(*count) * unit->seconds;
            buffer.clear();
        } else if (letter != ' ' && letter != '-') {
            buffer += letter;
        }
    }
    const bool isNegative = text.find('-') != std::string_view::npos;
    // "-1m30s" adds up to 90 and becomes -90.
    return {std::chrono::seconds(static_cast<int>(isNegative ? 0 - total : total))};
}

std::string CalendarSpan::GetString(TimeSpan span)
{
    const std::int64_t seconds = span / 1s;
    // The loop below would leave zero as an empty text.
    if (seconds == 0)
        return "0s";

    std::string text = seconds < 0 ? "-" : "";
    std::int64_t left = std::abs(seconds);
    for (const Unit& unit : kUnits) {
        // 93784 seconds give "1d2h3m4s", and 3600 give just "1h".
        if (left >= unit.seconds)
            text += fmt::format("{}{}", left / unit.seconds, unit.letter);
        left %= unit.seconds;
    }
    return text;
}

template <>
void JsonFormatter<Nullable<CalendarSpan>>::Deserialize(JsonReader& reader, Nullable<CalendarSpan>& value)
{
    value = CalendarSpan::FromString(reader.ReadString());
}

} // namespace zelkor
