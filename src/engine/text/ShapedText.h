#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace zelkor {

struct Glyph;

/// A text as a row of measured glyphs that knows where it may be broken. Lengths are in ems, so one shaping serves
/// every size. Letters are counted in code points.
class ShapedText {
public:
    /// The same for every family, so that borrowed letters do not push lines apart.
    static constexpr float kLineHeight = 1.2f;
    /// From the top of a line. It puts capitals and digits in the line's middle.
    static constexpr float kBaseline = 0.964f;
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

    struct Line {
        std::size_t begin = 0;
        /// Before the line feed, where there is one.
        std::size_t end = 0;
        /// Without the spaces at its end.
        float width = 0;
        /// It ends inside a word that is wider than a whole line.
        bool splitsWord = false;
    };

    ShapedText() = default;
    ShapedText(std::u32string_view text, const Font& font);

    /// At least one line.
    std::vector<Line> BreakLines(float maxWidth) const;

    /// Null for a letter that leaves no ink.
    const Glyph* GlyphAt(std::size_t index) const { return letters.at(index).glyph; }

    /// From one letter's start to the next one's.
    float AdvanceAt(std::size_t index) const { return letters.at(index).advance; }

    /// How far into the line the place before a letter is.
    float OffsetOf(const Line& line, std::size_t index) const;

    /// The place between two letters of the line that is nearest to the offset.
    std::size_t IndexAt(const Line& line, float offset) const;

    bool LacksGlyph() const;

private:
    struct Letter {
        const Glyph* glyph = nullptr;
        float advance = 0;
        bool isLineFeed = false;
        bool mayBreakAfter = false;
    };

    void MarkBreaks(std::u32string_view text);
    Line LineFrom(std::size_t begin, float maxWidth) const;

    std::vector<Letter> letters;
};

} // namespace zelkor
