/*
 * Makes a broken or odd variant of a JSON text by changing one part of it, and describes the
 * change. Scan lists the keys and values as views into the text; Mutate picks one and puts a
 * replacement from DamageBytes or ChangeValue, or an unknown key, in the same place. The text has
 * to be well-formed JSON laid out with spaces and newlines, since Scan does not check for a
 * missing end.
 */
#include "support/Mutator.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

namespace zelkor {
namespace {

constexpr std::size_t kHugeSize = 40'000;
constexpr std::size_t kShownBytes = 48;
constexpr const char* kDigits = "0123456789";

constexpr const char* kNumbers[] = {"0",          "1",          "-1",         "2",           "-7",
                                    "33",         "1000",       "65536",      "999999999",   "-999999999",
                                    "2147483646", "2147483647", "2147483647", "-2147483647", "-2147483648",
                                    "4294967296", "0.5",        "3e38",       "-3e38"};
/// Past what 32 bits, 64 bits or a double hold, and a few that are barely numbers.
constexpr const char* kHugeNumbers[] = {"-2147483649",
                                        "9223372036854775807",
                                        "-9223372036854775808",
                                        "18446744073709551616",
                                        "123456789012345678901234567890",
                                        "1e309",
                                        "-1e309",
                                        "1e-400",
                                        "-0"};
// The offsets push two of them over the edge: in UTC, the one with +14:00 falls before year 1 and
// the one with -14:00 after year 9999.
constexpr const char* kDates[] = {"0001-01-01T00:00:00",  "0001-01-01T00:00:00+14:00",    "1970-01-01T00:00:00Z",
                                  "9999-12-31T00:00:00Z", "9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59-14:00"};
constexpr const char* kTexts[] = {"",        " ",       "unknown", "../..", "{0}{", "<b><size=99999>",
                                  "\\u0000", "\\ud83d", "@+",      "я語"};
constexpr const char* kOtherKinds[] = {"true", "7", "\"text\"", "[]", "{}", "[null]", "[{}]", "{\"unknown\":{}}"};

/// Takes the value at the front of the text, and lists it with all the values and keys within it.
std::string_view Scan(std::string_view& rest, std::vector<std::string_view>& found)
{
    const auto skipSeparators = [&] { rest.remove_prefix(rest.find_first_not_of(" \n,:")); };
    skipSeparators();
    const char* const start = rest.data();
    if (rest[0] == '[' || rest[0] == '{') {
        rest.remove_prefix(1);
        // Inner parts are listed before the list or record around them: {"a":[1,2]} gives "a", 1,
        // 2, [1,2] and then the whole.
        for (skipSeparators(); rest[0] != ']' && rest[0] != '}'; skipSeparators())
            Scan(rest, found);
        rest.remove_prefix(1);
    } else if (rest[0] == '"') {
        // A backslash takes the next character with it, so that an escaped quote does not end the
        // text.
        std::size_t end = 1;
        while (rest[end] != '"')
            end += rest[end] == '\\' ? 2 : 1;
        rest.remove_prefix(end + 1);
    } else {
        rest.remove_prefix(std::min(rest.find_first_of(" \n,]}"), rest.size()));
    }
    return found.emplace_back(start, rest.data());
}

std::string Repeated(std::string_view part, std::string_view separator)
{
    std::string text(part);
    // Would never end for an empty part with an empty separator; ChangeText deals with empty texts
    // before it calls this.
    while (text.size() < kHugeSize)
        text.append(separator).append(part);
    return text;
}

std::string OneLine(std::string text)
{
    std::erase_if(text, [](char byte) { return byte == '\n' || byte == ' '; });
    return text;
}

} // namespace

Mutator::Mutation Mutator::Mutate(const std::string& json)
{
    std::vector<std::string_view> parts;
    std::string_view whole = json;
    Scan(whole, parts);

    // Reads the byte behind the part, which works because parts are views into the document;
    // behind the whole document that is the string's closing null. A key is known only when its
    // colon follows with no space.
    const auto isKey = [](std::string_view part) { return part.data()[part.size()] == ':'; };
    // With keys as half of the parts, the two further draws bring the chance of ending with one
    // from 1/2 down to 1/8.
    std::string_view part = OneOf(parts);
    // Keys are half of all parts, and there is less to be learnt from them.
    for (int tries = 0; tries < 2 && isKey(part); ++tries)
        part = OneOf(parts);

    const std::string change = Below(12) == 0 ? DamageBytes(part) : isKey(part) ? "\"unknown\"" : ChangeValue(part);
    const std::string before = json.substr(0, part.data() - json.data());
    const std::string lead = OneLine(before);
    return {before + change + json.substr(before.size() + part.size()),
            fmt::format("after {} the {} became {} ({} bytes)",
                        lead.substr(lead.size() - std::min(lead.size(), kShownBytes)),
                        OneLine(std::string(part)).substr(0, kShownBytes), OneLine(change).substr(0, kShownBytes),
                        change.size())};
}

std::string Mutator::DamageBytes(std::string_view bytes)
{
    std::string damaged(bytes);
    const std::size_t place = Below(damaged.size());
    switch (Below(3)) {
    // Cuts off everything from the place on: "true" at 2 leaves "tr".
    case 0: return damaged.erase(place);
    case 1: return damaged.insert(place, 1, char(Below(256)));
    default: damaged[place] ^= char(1 << Below(8)); return damaged;
    }
}

std::string Mutator::ChangeValue(std::string_view value)
{
    // Null replaces about one number in 20, but one in four of the other values.
    const bool isNumber = value.find_first_of("-0123456789") == 0;
    // A null number does not read, whereas a null text, list or record does.
    if (Below(isNumber ? 20 : 4) == 0)
        return "null";
    if (Below(12) == 0)
        return OneOf(kOtherKinds);

    switch (value[0]) {
    case '"': return '"' + ChangeText(std::string(value.substr(1, value.size() - 2))) + '"';
    case '[': return ChangeList(value);
    case '{': return "{}";
    case 't': return "false";
    case 'f': return "true";
    case 'n': return OneOf(kOtherKinds);
    default: return Below(4) == 0 ? OneOf(kHugeNumbers) : OneOf(kNumbers);
    }
}

std::string Mutator::ChangeText(std::string text)
{
    // A hyphen at index 4 and a T at index 10 mark a date; the length check makes sure that index
    // 10 exists.
    if (text.size() > 10 && text[4] == '-' && text[10] == 'T')
        return OneOf(kDates);
    if (text.empty() || Below(3) == 0)
        return OneOf(kTexts);
    if (Below(6) == 0)
        return Repeated(text, "");

    // Boards, pieces, spans and coordinates are little languages within a text.
    const std::size_t place = Below(text.size());
    // Replaces one digit, not a whole number: in "0,0,2,2,1", place 3 finds the 2 at index 4, and
    // -7 makes it "0,0,-7,2,1".
    if (const std::size_t digit = text.find_first_of(kDigits, place); digit != std::string::npos)
        return text.replace(digit, 1, OneOf(kNumbers));
    // Overwrites one character or none, so "rrr" at place 1 with k becomes "rkr" or "rkrr".
    return text.replace(place, Below(2), 1, OneOf(std::string_view("rR09k*$.,- x")));
}

std::string Mutator::ChangeList(std::string_view list)
{
    std::string_view rest = list.substr(1);
    // Scan needs a value to take, so an empty list is dealt with here and gets an element instead.
    if (rest[rest.find_first_not_of(" \n")] == ']')
        return fmt::format("[{}]", Below(2) == 0 ? OneOf(kNumbers) : OneOf(kOtherKinds));

    std::vector<std::string_view> inner;
    const std::string_view first = Scan(rest, inner);
    switch (Below(3)) {
    case 0: return "[]";
    case 1: return fmt::format("[{}]", first);
    // Scan has moved the rest past the first element, so [1,2] becomes a long run of 1s that still
    // ends in ,2].
    default: return '[' + Repeated(first, ",") + std::string(rest);
    }
}

} // namespace zelkor
