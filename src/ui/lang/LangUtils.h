#pragma once

#include <string>
#include <string_view>

namespace zelkor {

/// What the game says in the player's language without a text of its own.
class LangUtils {
public:
    /// The game's code for the system's language ("jp" for Japanese), or "en".
    static std::string GetLanguageIsoCode();

    /// "r2" gives the two largest units ("2d 4h") and "r3" three; with an "s" after either, a space stands before each
    /// unit. These count the second that is running. "r2с", ending in a Cyrillic letter, gives the exact time as
    /// "02:04".
    static std::string GetReadableCountdown(int seconds, std::string_view format);
};

} // namespace zelkor
