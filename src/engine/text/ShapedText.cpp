#include "engine/text/ShapedText.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

#include <linebreak.h>
#include <utf8proc.h>

#include "engine/text/Typeface.h"

namespace zelkor {
namespace {

constexpr float kSpacesInTab = 4;
/// A box that was sized to its text must hold it in spite of rounding.
constexpr float kWidthSlack = 0.001f;

bool IsHangul(char32_t letter)
{
    return letter >= U'\uAC00' && letter <= U'\uD7A3';
}

} // namespace

ShapedText::ShapedText(std::u32string_view text, const Font& font) : letters(text.size())
{
    if (text.empty())
        return;

    Typeface& face = Typeface::Get(font);
    for (std::size_t i = 0; i < text.size(); ++i) {
        Letter& letter = letters[i];
        switch (utf8proc_category(static_cast<utf8proc_int32_t>(text[i]))) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
            letter.isLineFeed = text[i] == U'\n';
            letter.advance = text[i] == U'\t' ? kSpacesInTab * face.Find(U' ').advance : 0;
            break;
        case UTF8PROC_CATEGORY_ZS: letter.advance = face.Find(text[i]).advance; break;
        default:
            letter.glyph = &face.Find(text[i]);
            letter.advance = letter.glyph->advance;
            if (i > 0 && letters[i - 1].glyph)
                letters[i - 1].advance += face.Kerning(*letters[i - 1].glyph, *letter.glyph);
        }
    }
    MarkBreaks(text);
}

void ShapedText::MarkBreaks(std::u32string_view text)
{
    static std::once_flag once;
    std::call_once(once, init_linebreak);

    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Unicode allows a break between any two Korean syllables, but short texts read better with whole words.
        const bool isInKoreanWord = IsHangul(text[i + 1]) && letters[i].glyph;
        letters[i].mayBreakAfter = breaks[i] != LINEBREAK_NOBREAK && !isInKoreanWord;
    }
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float maxWidth) const
{
    std::vector<Line> lines = {LineFrom(0, maxWidth)};
    while (lines.back().end < letters.size()) {
        const std::size_t end = lines.back().end;
        lines.push_back(LineFrom(letters[end].isLineFeed ? end + 1 : end, maxWidth));
    }
    return lines;
}

ShapedText::Line ShapedText::LineFrom(std::size_t begin, float maxWidth) const
{
    Line line{begin, begin};
    std::optional<Line> toLastBreak;
    float pen = 0;
    while (line.end < letters.size() && !letters[line.end].isLineFeed) {
        const Letter& letter = letters[line.end];
        if (letter.glyph) {
            const float width = pen + letter.glyph->advance;
            if (width > maxWidth + kWidthSlack && line.end > begin)
                return toLastBreak.value_or(Line{begin, line.end, line.width, true});
            line.width = width;
        }
        pen += letter.advance;
        ++line.end;
        if (letter.mayBreakAfter)
            toLastBreak = line;
    }
    return line;
}

float ShapedText::OffsetOf(const Line& line, std::size_t index) const
{
    float offset = 0;
    for (std::size_t i = line.begin; i < std::min(index, line.end); ++i)
        offset += AdvanceAt(i);
    return offset;
}

std::size_t ShapedText::IndexAt(const Line& line, float offset) const
{
    std::size_t index = line.begin;
    while (index < line.end && offset > AdvanceAt(index) / 2)
        offset -= AdvanceAt(index++);
    return index;
}

bool ShapedText::LacksGlyph() const
{
    return std::ranges::any_of(letters, [](const Letter& letter) { return letter.glyph && letter.glyph->IsMissing(); });
}

} // namespace zelkor
