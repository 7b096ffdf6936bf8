#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelkor {

/// The characters that JSON writes as a backslash and one letter, and those letters.
inline constexpr std::string_view kEscapedCharacters = "\"\\\b\f\n\r\t";
inline constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

/// Between the UTF-8 of our texts and the 16-bit units that JSON's escapes count in.
namespace unicode {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr char32_t kFirstHighSurrogate = 0xD800;
inline constexpr char32_t kFirstLowSurrogate = 0xDC00;
inline constexpr char32_t kSurrogatesOfAKind = 0x400;
/// From here on a character takes two units.
inline constexpr char32_t kFirstPaired = 0x10000;

constexpr bool IsHighSurrogate(char32_t unit)
{
    return unit - kFirstHighSurrogate < kSurrogatesOfAKind;
}

constexpr bool IsLowSurrogate(char32_t unit)
{
    return unit - kFirstLowSurrogate < kSurrogatesOfAKind;
}

constexpr bool IsSurrogate(char32_t unit)
{
    return IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

constexpr char32_t JoinSurrogates(char32_t high, char32_t low)
{
    return kFirstPaired + (high - kFirstHighSurrogate) * kSurrogatesOfAKind + (low - kFirstLowSurrogate);
}

void Append(std::string& text, char32_t character);

/// Each byte that is not part of a well-formed character becomes the replacement character.
std::u16string ToUtf16(std::string_view text);

std::size_t CountCharacters(std::string_view text);

} // namespace unicode
} // namespace zelkor
