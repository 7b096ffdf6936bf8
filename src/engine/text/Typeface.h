#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/Font.h"

struct hb_font_t;

namespace zelkor {

class Typeface;

/// One letter as one typeface draws it. Lengths are in ems. It lives for the whole run.
struct Glyph {
    const Typeface* face = nullptr;
    char32_t letter = 0;
    /// Its number within the font file, where 0 is the box that stands for a missing letter.
    std::uint32_t index = 0;
    float advance = 0;

    bool IsMissing() const { return index == 0; }
};

/// An installed font file, opened when it is first asked for and kept. It measures letters and draws none.
class Typeface {
public:
    struct File {
        std::string path;
        /// Which of the faces of a collection.
        int index = 0;
    };

    /// It is an error when the system has no font at all.
    static Typeface& Get(const Font& font);

    Typeface(File file, FontWeight weight);

    /// Borrows from the other families what this one lacks.
    const Glyph& Find(char32_t letter);

    /// How much further apart than their advances say two neighbours stand.
    float Kerning(const Glyph& left, const Glyph& right);

    const File& Source() const { return file; }

private:
    Glyph OwnGlyph(char32_t letter) const;
    Glyph OwnOrBorrowedGlyph(char32_t letter) const;
    float MeasureKerning(const Glyph& left, const Glyph& right) const;

    File file;
    FontWeight weight;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> metrics;
    float unitsPerEm;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
};

} // namespace zelkor
