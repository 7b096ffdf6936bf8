#include "engine/text/Utf8.h"

#include <utf8proc.h>

namespace zelkor {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    std::u32string letters = Utf8::Decode(text);
    for (char32_t& letter : letters)
        letter = map(static_cast<utf8proc_int32_t>(letter));
    return Utf8::Encode(letters);
}

} // namespace

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string letters;
    letters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
        letters += length > 0 ? static_cast<char32_t>(letter) : kReplacement;
        text.remove_prefix(length > 0 ? length : 1);
    }
    return letters;
}

std::string Utf8::Encode(std::u32string_view letters)
{
    std::string text;
    text.reserve(letters.size());
    for (const char32_t letter : letters) {
        utf8proc_uint8_t bytes[4];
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
