#include "core/json/Unicode.h"

#include <algorithm>
#include <array>
#include <bit>

namespace zelkor::unicode {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailBits = 0x3F;

/// By the number of bytes that follow the first.
constexpr std::array<unsigned, 4> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> kSmallestCharacters = {0, 0x80, 0x800, 0x10000};

bool IsTrailByte(char byte)
{
    return (static_cast<unsigned char>(byte) & ~kTrailBits) == kTrailMark;
}

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < kTrailMark)
        return lead;

    const auto trailCount = static_cast<std::size_t>(std::countl_one(lead) - 1);
    const std::string_view trail = text.substr(0, trailCount);
    if (trailCount == 0 || trailCount >= kLeadMarks.size() || trail.size() < trailCount ||
        !std::ranges::all_of(trail, IsTrailByte))
        return kReplacement;

    char32_t character = lead & ~kLeadMarks[trailCount];
    for (const char byte : trail)
        character = character << kBitsPerTrailByte | (static_cast<unsigned char>(byte) & kTrailBits);
    if (character < kSmallestCharacters[trailCount] || character > kLastCharacter || IsSurrogate(character))
        return kReplacement;
    text.remove_prefix(trailCount);
    return character;
}

} // namespace

void Append(std::string& text, char32_t character)
{
    std::size_t trailCount = kSmallestCharacters.size() - 1;
    while (character < kSmallestCharacters[trailCount])
        --trailCount;

    text += static_cast<char>(kLeadMarks[trailCount] | character >> trailCount * kBitsPerTrailByte);
    while (trailCount-- > 0)
        text += static_cast<char>(kTrailMark | (character >> trailCount * kBitsPerTrailByte & kTrailBits));
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
            continue;
        }
        units += static_cast<char16_t>(kFirstHighSurrogate + (character - kFirstPaired) / kSurrogatesOfAKind);
        units += static_cast<char16_t>(kFirstLowSurrogate + (character - kFirstPaired) % kSurrogatesOfAKind);
    }
    return units;
}

std::size_t CountCharacters(std::string_view text)
{
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, IsTrailByte));
}

} // namespace zelkor::unicode
