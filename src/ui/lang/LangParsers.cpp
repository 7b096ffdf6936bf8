/*
 * Each parser looks up a named value and either turns it into words or uses it to pick one of the
 * block's own parts. A part that is needed but absent throws, while an absent value has a fallback
 * in each parser.
 */
#include "ui/lang/LangParsers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/base/Error.h"
#include "engine/text/Utf8.h"
#include "ui/lang/Lang.h"
#include "ui/lang/LangUtils.h"

namespace zelkor {
namespace {

/// In the order of a block's forms.
constexpr std::array<std::string_view, 6> kCases = {"i", "r", "d", "v", "t", "p"};

const std::string& PartAt(std::span<const std::string> parts, std::size_t index)
{
    if (index >= parts.size())
        throw Error("A \"{}\" block needs more than {} parts", parts.front(), parts.size());
    return parts[index];
}

const LangValue* FindValue(const LangValues& values, std::string_view name)
{
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

std::int64_t ReadCount(const LangValue* value)
{
    // An absent value counts as 1, which picks the singular.
    if (!value)
        return 1;

    const std::string text = value->ToString();
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character that does not fit, so the end is checked too: "12a"
    // would otherwise read as 12.
    if (error != std::errc() || end != text.data() + text.size())
        throw Error("\"{}\" is not a whole number", text);
    return count;
}

int ReadSeconds(const LangValue* value)
{
    if (!value)
        return 0;

    // Only a value held as a whole number will do: the text "60" throws, as does a number beyond
    // int.
    const std::int64_t* seconds = value->AsWholeNumber();
    if (!seconds || !std::in_range<int>(*seconds))
        throw Error("\"{}\" is not a number of seconds", value->ToString());
    return static_cast<int>(*seconds);
}

} // namespace

std::string KeyParser::ParseBlock(const std::string& block, std::span<const std::string> parts,
                                  const LangValues& values) const
{
    const LangValue* value = FindValue(values, PartAt(parts, 1));
    if (!value)
        return "|" + block + "|";

    LangValues pairs;
    // The pairs start at part 2: "key:name:case:r" gives "case" the value "r". A last name without
    // a value is dropped.
    for (std::size_t i = 2; i + 1 < parts.size(); i += 2)
        pairs.insert_or_assign(parts[i], parts[i + 1]);
    // Null rather than an empty map, with which a text id would have its blocks parsed.
    return Lang::GetValue(*value, pairs.empty() ? nullptr : &pairs);
}

std::string RuInclineParser::ParseBlock(const std::string&, std::span<const std::string> parts,
                                        const LangValues& values) const
{
    const LangValue* value = FindValue(values, "case");
    const auto found = value ? std::ranges::find(kCases, Utf8::ToLower(value->ToString())) : kCases.end();
    // Part 0 is the parser's name, so "d", at index 2, takes part 3. An absent or unknown case
    // takes part 1.
    return PartAt(parts, 1 + (found == kCases.end() ? 0 : found - kCases.begin()));
}

std::string RuPluralParser::ParseBlock(const std::string&, std::span<const std::string> parts,
                                       const LangValues& values) const
{
    const std::int64_t count = ReadCount(FindValue(values, PartAt(parts, 1)));
    const std::int64_t lastDigit = count % 10;
    // A tens digit of 1 sends 11 to 14 to the last form: 21 takes part 2, 22 part 3, but 12 and
    // 112 part 4.
    const bool isTeen = count % 100 / 10 == 1;
    if (lastDigit == 1 && !isTeen)
        return PartAt(parts, 2);
    if (lastDigit >= 2 && lastDigit <= 4 && !isTeen)
        return PartAt(parts, 3);
    return PartAt(parts, 4);
}

std::string EnPluralParser::ParseBlock(const std::string&, std::span<const std::string> parts,
                                       const LangValues& values) const
{
    return PartAt(parts, ReadCount(FindValue(values, PartAt(parts, 1))) == 1 ? 2 : 3);
}

std::string CountdownParser::ParseBlock(const std::string&, std::span<const std::string> parts,
                                        const LangValues& values) const
{
    // The format comes before the name here, unlike in the plural blocks.
    return LangUtils::GetReadableCountdown(ReadSeconds(FindValue(values, PartAt(parts, 2))), PartAt(parts, 1));
}

} // namespace zelkor
