/*
 * Converts between UTF-8, whole characters and UTF-16 units, leaving the UTF-8 work to Utf8.
 */
#include "core/json/Unicode.h"

#include "engine/text/Utf8.h"

namespace zelkor::unicode {

void Append(std::string& text, char32_t character)
{
    text += Utf8::Encode({&character, 1});
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    for (const char32_t character : Utf8::Decode(text)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
            continue;
        }
        // For U+1F600 the offset is 0xF600; divided by 0x400 it gives 0x3D remainder 0x200, hence
        // the pair D83D DE00.
        units += static_cast<char16_t>(kFirstHighSurrogate + (character - kFirstPaired) / kSurrogatesOfAKind);
        units += static_cast<char16_t>(kFirstLowSurrogate + (character - kFirstPaired) % kSurrogatesOfAKind);
    }
    return units;
}

// Counts code points, not bytes or UTF-16 units.
std::size_t CountCharacters(std::string_view text)
{
    return Utf8::Decode(text).size();
}

} // namespace zelkor::unicode
