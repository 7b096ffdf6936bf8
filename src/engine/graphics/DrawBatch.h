#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/graphics/Mesh.h"

namespace zelkor {

/// A vertex as the renderer takes it: in scene units, and carrying everything that may differ between meshes, so that
/// text, shapes and sprites can follow one another within a call. The shader reads the members in fours.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;

    Vec2 fromCenter;
    float edge;
    float softness;

    Vec2 halfSize;
    float radius;
    /// For a glyph, the change of its field across the whole page instead.
    float stroke;

    /// Left, bottom, right, top.
    std::array<int16_t, 4> clip;

    /// Which of the batch's textures it shows; DrawBatch::kSlots for none.
    uint8_t slot;
    uint8_t greying;
    uint8_t isAdditive;
    uint8_t unused;
};

/// How much of the shader a batch needs. A software driver pays for all of it on every pixel.
enum class Shading {
    /// The vertices' colours alone.
    Flat,
    /// Those with round corners, clipping and greying.
    Shapes,
    /// Shapes and glyphs.
    Text,
    /// The first texture, tinted and nothing more.
    Picture,
    /// All of the above.
    OnePicture,
    Everything,
};

/// The least shading that draws all that either of the two draws.
constexpr Shading Covering(Shading a, Shading b)
{
    const Shading higher = a < b ? b : a;
    return higher == Shading::Picture && a != b ? Shading::OnePicture : higher;
}

/// A run of triangles that one call draws.
struct DrawBatch {
    /// Three for pictures, then one for a glyph page.
    static constexpr int kSlots = 4;
    static constexpr int kGlyphSlot = 3;

    Shading shading = Shading::Everything;
    std::array<std::shared_ptr<Texture>, kSlots> textures;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

} // namespace zelkor
