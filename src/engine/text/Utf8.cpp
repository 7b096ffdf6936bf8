/*
 * Converts between UTF-8 and code points with utf8proc, and counts and cuts text without decoding
 * it into a new string. Decode, Count and Cut all step by FirstLetter, so they agree even on
 * malformed bytes; IsLonger and Shorten build on Cut.
 */
#include "engine/text/Utf8.h"

#include <utility>

#include <utf8proc.h>

namespace zelkor {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Maps one letter to one letter, so the count stays the same, though the number of bytes may
// change.
std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    std::u32string letters = Utf8::Decode(text);
    for (char32_t& letter : letters)
        letter = map(static_cast<utf8proc_int32_t>(letter));
    return Utf8::Encode(letters);
}

/// The letter at the start of a text that is not empty, and the bytes that it takes.
std::pair<char32_t, std::size_t> FirstLetter(std::string_view text)
{
    utf8proc_int32_t letter = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
    // A bad byte counts as one letter and takes one byte, so the loops that call this always move
    // on.
    if (length <= 0)
        return {kReplacement, 1};
    return {static_cast<char32_t>(letter), static_cast<std::size_t>(length)};
}

} // namespace

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string letters;
    // No letter takes less than a byte, so this is room enough.
    letters.reserve(text.size());
    while (!text.empty()) {
        const auto [letter, length] = FirstLetter(text);
        letters += letter;
        text.remove_prefix(length);
    }
    return letters;
}

std::size_t Utf8::Count(std::string_view text)
{
    std::size_t letters = 0;
    for (; !text.empty(); ++letters)
        text.remove_prefix(FirstLetter(text).second);
    return letters;
}

std::string_view Utf8::Cut(std::string_view text, std::size_t letters)
{
    std::size_t end = 0;
    for (; letters > 0 && end < text.size(); --letters)
        end += FirstLetter(text.substr(end)).second;
    return text.substr(0, end);
}

bool Utf8::IsLonger(std::string_view text, std::size_t letters)
{
    return Cut(text, letters).size() < text.size();
}

std::string Utf8::Shorten(std::string_view text, std::size_t letters)
{
    if (!IsLonger(text, letters))
        return std::string(text);
    // Shortening "abcdef" to 4 gives "abc…". Zero is handled apart, as there is no room for the
    // ellipsis and letters - 1 would wrap round.
    return letters == 0 ? std::string() : std::string(Cut(text, letters - 1)) + "…";
}

std::string Utf8::Encode(std::u32string_view letters)
{
    std::string text;
    text.reserve(letters.size());
    for (const char32_t letter : letters) {
        utf8proc_uint8_t bytes[4];
        // The length is 0 for a value beyond U+10FFFF, which then adds nothing.
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), bytes);
        text.append(reinterpret_cast<const char*>(bytes), length);
    }
    return text;
}

std::string Utf8::ToUpper(std::string_view text)
{
    return MapLetters(text, utf8proc_toupper);
}

std::string Utf8::ToLower(std::string_view text)
{
    return MapLetters(text, utf8proc_tolower);
}

} // namespace zelkor
