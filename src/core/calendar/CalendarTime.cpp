/*
 * Turns the text of a calendar time into a date, either by looking up a named date and adding a
 * span, or by cutting the fields out of a text that fits the fixed format.
 */
#include "core/calendar/CalendarTime.h"

#include <algorithm>
#include <cctype>

#include "core/calendar/Calendar.h"
#include "core/utils/StringUtils.h"

namespace zelkor {
namespace {

bool FitsDateFormat(std::string_view text)
{
    // A letter of the format stands for one digit, and the lengths must agree, so "5/1/2024 10:00"
    // is refused.
    return std::ranges::equal(text, CalendarTime::DateTimeFormat, [](unsigned char given, unsigned char wanted) {
        return std::isalpha(wanted) ? std::isdigit(given) != 0 : given == wanted;
    });
}

DateTime ParseDate(std::string_view text)
{
    if (!FitsDateFormat(text))
        return DateTime::Min();

    const auto field = [text](std::string_view name) {
        // A field lies where its name lies in the format: "yyyy" at 6, "MM" at 3, "mm" at 14. The
        // check above leaves only digits there.
        return StringUtils::TryParseInt(text.substr(CalendarTime::DateTimeFormat.find(name), name.size())).value();
    };
    const CivilTime civil{field("yyyy"), field("MM"), field("dd"), field("HH"), field("mm")};
    return DateTime::TryFromCivil(civil, DateTime::Kind::Unspecified).value_or(DateTime::Min());
}

} // namespace

DateTime CalendarTime::Value() const
{
    if (!formula.starts_with('@'))
        return ParseDate(formula);

    // Only "+" splits, so an earlier date is written "@installDay+-2d".
    const auto parts = StringUtils::Split(formula, "+");
    const DateTime named = Calendar::GetNamedDate(parts[0].substr(1));
    return parts.size() == 1 ? named : named.AddClamped(CalendarSpan::FromString(parts[1]).value);
}

} // namespace zelkor
