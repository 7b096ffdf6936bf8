/*
 * Finds installed font files through fontconfig and measures their letters and kerning with
 * HarfBuzz. Get keeps one Typeface for each family and weight, and each Typeface caches the glyphs
 * and pairs it has been asked for. A glyph may come from a fallback family, so its face can differ
 * from the Typeface that returned it, and Kerning goes by the glyph's face.
 */
#include "engine/text/Typeface.h"

#include <array>
#include <map>
#include <optional>

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

// Ties an object of the C libraries to the function that releases it, so early returns leak
// nothing.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Tried in this order; the first family that has the letter lends it.
constexpr std::array kFallbackFamilies = {Font::kDefaultFamily, Font::kJapaneseFamily};

constexpr hb_feature_t Without(hb_tag_t feature)
{
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// Each letter keeps its own glyph, so a pair must not be measured as a ligature or with alternate forms.
constexpr std::array kPlainGlyphs = {Without(HB_TAG('l', 'i', 'g', 'a')), Without(HB_TAG('c', 'a', 'l', 't'))};

bool BelongsTo(const FcPattern* font, const std::string& family)
{
    FcChar8* name = nullptr;
    // A font can carry several family names, so each is compared until the index runs past the
    // last.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name))
            return true;
    }
    return false;
}

/// Nothing when the family is not installed; for the default family, the system's nearest font will do.
std::optional<Typeface::File> FindFile(const Font& font)
{
    // Loading the configuration scans the installed fonts, so it is done once.
    static const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);

    const Owned<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT,
                        font.weight == FontWeight::ExtraBold ? FC_WEIGHT_EXTRABOLD : FC_WEIGHT_SEMIBOLD);
    // Both substitutions complete the pattern and have to come before the match.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Owned<FcPattern> found(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    // fontconfig answers with the nearest font even when the family is absent, so the name has to
    // be checked.
    if (font.family != Font::kDefaultFamily && !BelongsTo(found.get(), font.family))
        return std::nullopt;

    // The path belongs to the found pattern, so it is copied before that is released.
    Typeface::File file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
    return file;
}

hb_font_t* OpenMetrics(const Typeface::File& file)
{
    // The face keeps its own reference to the bytes and the font to the face, so both local owners
    // may let go here.
    const Owned<hb_blob_t> bytes(hb_blob_create_from_file(file.path.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(bytes.get(), file.index), hb_face_destroy);
    return hb_font_create(face.get());
}

} // namespace

Typeface& Typeface::Get(const Font& font)
{
    static std::map<std::pair<std::string, FontWeight>, std::shared_ptr<Typeface>> faces;

    // References into a std::map survive insertions, so this one still holds after the nested Get
    // below. An entry left null by an error is looked up again next time.
    auto& face = faces[{font.family, font.weight}];
    if (face)
        return *face;

    if (auto file = FindFile(font)) {
        face = std::make_shared<Typeface>(std::move(*file), font.weight);
        return *face;
    }
    if (font.family == Font::kDefaultFamily)
        throw Error("No font is installed");

    // Makes sure that the default family's entry exists, then shares it under this family's name,
    // so the missing family is not searched for again.
    Get({.weight = font.weight});
    face = faces.at({Font::kDefaultFamily, font.weight});
    return *face;
}

// The parameter has been moved from by the time the metrics open, hence this->file. The members
// must stay declared in this order, since each of the last steps reads an earlier one.
Typeface::Typeface(File file, FontWeight weight)
    : file(std::move(file)), weight(weight), metrics(OpenMetrics(this->file), hb_font_destroy),
      unitsPerEm(static_cast<float>(hb_face_get_upem(hb_font_get_face(metrics.get()))))
{
}

const Glyph& Typeface::Find(char32_t letter)
{
    if (const auto known = glyphs.find(letter); known != glyphs.end())
        return known->second;
    // References to elements of an unordered_map outlast rehashing, so callers may keep the
    // glyph's address. Letters that no family has are cached too.
    return glyphs.emplace(letter, OwnOrBorrowedGlyph(letter)).first->second;
}

float Typeface::Kerning(const Glyph& left, const Glyph& right)
{
    if (left.face != right.face)
        return 0;

    // The left letter fills the upper 32 bits of the key and the right one the lower, so AV and VA
    // are separate. The key omits the face, so both glyphs should come from this Typeface's Find.
    const auto [pair, isNew] = kernings.try_emplace(std::uint64_t{left.letter} << 32 | right.letter);
    if (isNew)
        pair->second = left.face->MeasureKerning(left, right);
    return pair->second;
}

Glyph Typeface::OwnGlyph(char32_t letter) const
{
    hb_codepoint_t index = 0;
    // The index stays 0 when the font lacks the letter, which is what IsMissing tests.
    hb_font_get_nominal_glyph(metrics.get(), letter, &index);
    return {this, letter, index, static_cast<float>(hb_font_get_glyph_h_advance(metrics.get(), index)) / unitsPerEm};
}

Glyph Typeface::OwnOrBorrowedGlyph(char32_t letter) const
{
    const Glyph own = OwnGlyph(letter);
    if (!own.IsMissing())
        return own;

    for (const char* family : kFallbackFamilies) {
        // Asks for the other family's own glyph only, so families cannot send each other round in
        // circles.
        if (const Glyph borrowed = Get({family, weight}).OwnGlyph(letter); !borrowed.IsMissing())
            return borrowed;
    }
    return own;
}

// These fonts keep their kerning in positioning tables, which only a shaper reads.
float Typeface::MeasureKerning(const Glyph& left, const Glyph& right) const
{
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::array<hb_codepoint_t, 2> pair = {left.letter, right.letter};
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    // Set before the guess, which fills in only what is still unset, so the pair is measured left
    // to right in any script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(metrics.get(), buffer.get(), kPlainGlyphs.data(), kPlainGlyphs.size());

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // The shaper may merge or split letters, and then the positions no longer match the pair.
    if (count != pair.size())
        return 0;
    // With 1000 units to the em, a shaped advance of 560 against a plain 0.6 gives -0.04: the pair
    // stands closer.
    return static_cast<float>(positions[0].x_advance + positions[1].x_offset) / unitsPerEm - left.advance;
}

} // namespace zelkor
