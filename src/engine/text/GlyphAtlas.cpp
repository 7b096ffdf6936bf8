#include "engine/text/GlyphAtlas.h"

#include <map>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/Error.h"
#include "engine/graphics/Texture.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"

namespace zelkor {
namespace {

constexpr int kPageSide = 2048;
/// Keeps filtering from reaching into a neighbour.
constexpr int kGap = 1;

void Check(FT_Error error)
{
    if (error)
        throw Error("A glyph cannot be drawn: FreeType error {}", error);
}

class OutlineReader {
public:
    OutlineReader() { Check(FT_Init_FreeType(&library)); }
    OutlineReader(const OutlineReader&) = delete;
    ~OutlineReader() { FT_Done_FreeType(library); }

    /// The slot has the glyph's outline and the pixels that it covers. It holds until the next call.
    FT_GlyphSlot Load(const Glyph& glyph)
    {
        FT_Face& face = faces[glyph.face];
        if (!face) {
            Check(FT_New_Face(library, glyph.face->Source().path.c_str(), glyph.face->Source().index, &face));
            Check(FT_Set_Pixel_Sizes(face, 0, GlyphAtlas::kPixelsPerEm));
        }
        Check(FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        return face->glyph;
    }

private:
    FT_Library library = nullptr;
    std::map<const Typeface*, FT_Face> faces;
};

/// `origin` is where the glyph's pen lies in the field.
std::vector<std::uint8_t> FieldOf(FT_Outline& outline, glm::ivec2 size, glm::ivec2 origin)
{
    constexpr int kUnitsPerPixel = 64;
    const FT_Matrix upsideDown{.xx = 1 << 16, .yy = -(1 << 16)};
    FT_Outline_Transform(&outline, &upsideDown);
    FT_Outline_Translate(&outline, origin.x * kUnitsPerPixel, origin.y * kUnitsPerPixel);

    using Point = const FT_Vector*;
    static constexpr auto pixel = [](Point point) { return Vec2(point->x, point->y) / Vec2(kUnitsPerPixel); };
    const FT_Outline_Funcs tracer{
        .move_to =
            [](Point to, void* field) {
                static_cast<DistanceField*>(field)->MoveTo(pixel(to));
                return 0;
            },
        .line_to =
            [](Point to, void* field) {
                static_cast<DistanceField*>(field)->LineTo(pixel(to));
                return 0;
            },
        .conic_to =
            [](Point control, Point to, void* field) {
                static_cast<DistanceField*>(field)->CurveTo(pixel(control), pixel(to));
                return 0;
            },
        .cubic_to =
            [](Point first, Point second, Point to, void* field) {
                static_cast<DistanceField*>(field)->CurveTo(pixel(first), pixel(second), pixel(to));
                return 0;
            },
    };

    DistanceField field(size, GlyphAtlas::kSpread);
    Check(FT_Outline_Decompose(&outline, &tracer, &field));
    return field.Values();
}

/// Hands out room on a page row by row, and starts another page when it is full.
class Shelves {
public:
    glm::ivec2 Take(glm::ivec2 size)
    {
        if (next.x + size.x > kPageSide)
            next = {0, rowEnd};
        if (!page || next.y + size.y > kPageSide)
            *this = {Texture::GlyphPage(kPageSide)};

        const glm::ivec2 corner = next;
        next.x += size.x + kGap;
        rowEnd = std::max(rowEnd, corner.y + size.y + kGap);
        return corner;
    }

    std::shared_ptr<Texture> page;
    glm::ivec2 next{0, 0};
    int rowEnd = 0;
};

struct Waiting {
    Font font;
    /// The next one last.
    std::u32string letters;
};

bool isPainting = false;
Shelves shelves;
std::unordered_map<const Glyph*, GlyphPicture> pictures;
std::map<FontWeight, Waiting> queues;

GlyphPicture MakePicture(const Glyph& glyph)
{
    static OutlineReader reader;

    const FT_GlyphSlot slot = reader.Load(glyph);
    const glm::ivec2 ink(slot->bitmap.width, slot->bitmap.rows);
    const glm::ivec2 size = ink + 2 * GlyphAtlas::kSpread;
    const Vec2 bottomLeft = Vec2(slot->bitmap_left, slot->bitmap_top - ink.y) - Vec2(GlyphAtlas::kSpread);
    const glm::ivec2 corner = shelves.Take(size);
    if (isPainting) {
        const glm::ivec2 origin = glm::ivec2(-slot->bitmap_left, slot->bitmap_top) + GlyphAtlas::kSpread;
        shelves.page->Write(corner.x, corner.y, size.x, FieldOf(slot->outline, size, origin));
    }

    const Vec2 em(GlyphAtlas::kPixelsPerEm);
    return {
        .page = shelves.page,
        .area = {bottomLeft / em, (bottomLeft + Vec2(size)) / em},
        .uvBottomLeft = Vec2(corner.x, corner.y + size.y) / Vec2(kPageSide),
        .uvTopRight = Vec2(corner.x + size.x, corner.y) / Vec2(kPageSide),
    };
}

} // namespace

void GlyphAtlas::StartPainting()
{
    isPainting = true;
}

void GlyphAtlas::StopPainting()
{
    isPainting = false;
    queues.clear();
}

void GlyphAtlas::Forget()
{
    StopPainting();
    pictures.clear();
    shelves = {};
}

const GlyphPicture& GlyphAtlas::PictureOf(const Glyph& glyph)
{
    if (const auto known = pictures.find(&glyph); known != pictures.end())
        return known->second;
    return pictures.emplace(&glyph, MakePicture(glyph)).first->second;
}

void GlyphAtlas::QueueWarming(std::string_view text, const Font& font)
{
    if (!isPainting)
        return;

    std::map<char32_t, int> counts;
    std::u32string letters;
    for (const char32_t letter : Utf8::Decode(text)) {
        if (letter > U' ' && counts[letter]++ == 0)
            letters += letter;
    }
    std::ranges::sort(letters, {}, [&](char32_t letter) { return counts[letter]; });
    queues[font.weight] = {font, std::move(letters)};
}

bool GlyphAtlas::WarmNext()
{
    // Taking from the longest queue serves the weights in turn.
    const auto longest =
        std::ranges::max_element(queues, {}, [](const auto& entry) { return entry.second.letters.size(); });
    if (longest == queues.end() || longest->second.letters.empty())
        return false;

    auto& [font, letters] = longest->second;
    const char32_t letter = letters.back();
    letters.pop_back();
    PictureOf(Typeface::Get(font).Find(letter));
    return true;
}

} // namespace zelkor
