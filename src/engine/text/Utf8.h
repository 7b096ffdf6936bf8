#pragma once

#include <string>
#include <string_view>

namespace zelkor {

/// Texts are UTF-8 throughout the game; this is for the few places that work letter by letter.
class Utf8 {
public:
    /// A byte that is not part of a valid sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view letters);
    /// The letters of the text, counted as Decode counts them, and without making them.
    static std::size_t Count(std::string_view text);
    /// The start of the text, up to its first `letters` letters, counted as Decode counts them.
    static std::string_view Cut(std::string_view text, std::size_t letters);
    /// Whether the text has more letters than that, counted as Decode counts them, and reading no further than them.
    static bool IsLonger(std::string_view text, std::size_t letters);
    /// The text when it has no more letters than that; otherwise as many, the last of them an ellipsis.
    static std::string Shorten(std::string_view text, std::size_t letters);

    /// The same in every language.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

} // namespace zelkor
