/*
 * Formats, generates, cuts and parses short texts. FirstCharToUpper decodes its text, while Split
 * compares single bytes, so its separators have to be ASCII.
 */
#include "core/utils/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/text/Utf8.h"
#include "engine/time/Clock.h"

namespace zelkor {

std::string StringUtils::ToDelimiterString(std::int64_t number)
{
    constexpr std::size_t kGroupSize = 3;
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    std::string text = std::to_string(number);
    // Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
    // "1234 567", then "1 234 567". Counting from `firstDigit` keeps "-123" from becoming "- 123".
    for (std::size_t end = text.size(); end > firstDigit + kGroupSize; end -= kGroupSize)
        text.insert(end - kGroupSize, 1, ' ');
    return text;
}

std::string StringUtils::CreatePassword(int length)
{
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::mt19937_64 generator(static_cast<std::uint64_t>(Clock::UtcNow().ticks));
    std::uniform_int_distribution<std::size_t> position(0, kAlphabet.size() - 1);
    std::string text;
    for (; length > 0; --length)
        text += kAlphabet[position(generator)];
    return text;
}

std::string StringUtils::FirstCharToUpper(std::string_view text)
{
    if (text.empty())
        return {};
    const std::u32string letters = Utf8::Decode(text);
    return Utf8::ToUpper(Utf8::Encode(letters.substr(0, 1))) + Utf8::Encode(letters.substr(1));
}

std::vector<std::string_view> StringUtils::Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        // A separator at the very end leaves an empty text, which the next round adds as the last
        // piece: "a," gives "a" and "". An empty text gives one empty piece.
        text.remove_prefix(end + 1);
    }
}

std::optional<int> StringUtils::TryParseInt(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For a blank text the search gives npos, and adding 1 wraps it to 0, which leaves nothing to
    // parse and so gives no number.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // from_chars takes a minus but no plus. The second test keeps "+-5" from being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring the parse to reach the end rejects "12a"; a number too big for an int comes back
    // as an error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace zelkor
