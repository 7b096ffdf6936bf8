#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/text/Font.h"

namespace zelkor {

class Texture;
struct Glyph;

/// Where a glyph's distance field lies.
struct GlyphPicture {
    std::shared_ptr<Texture> page;
    /// In ems from the pen on the baseline, with the field's margin.
    Rect area;
    Vec2 uvBottomLeft{};
    Vec2 uvTopRight{};
};

/// The distance fields of all glyphs drawn so far, kept for the whole run. One field serves every size. A screenful of
/// new ones would cost a frame, so what is likely to be shown is queued, and the host makes a few with each frame.
class GlyphAtlas {
public:
    static constexpr int kPixelsPerEm = 64;
    /// How many pixels a field reaches to either side of the glyph's edge.
    static constexpr int kSpread = 12;

    /// For a renderer to call. Until then glyphs get their place on a page, but no field.
    static void StartPainting();
    /// As before the first renderer, with nothing queued; the glyphs made so far keep what they have.
    static void StopPainting();
    /// As in a fresh process: no glyph has a place yet, and the next one starts a page. The pages already handed out
    /// stay with those that hold them.
    static void Forget();

    static const GlyphPicture& PictureOf(const Glyph& glyph);

    /// Queues the text's letters, the most frequent first, in place of those that waited for that weight.
    static void QueueWarming(std::string_view text, const Font& font);
    /// Makes one queued glyph. False once none is left.
    static bool WarmNext();
};

} // namespace zelkor
