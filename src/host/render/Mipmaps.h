#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/ImageDecoder.h"

namespace zelkor {

class Texture;

/// A picture's pixels as the GPU takes them. Making them needs no GL context, so any thread may.
struct Mipmaps {
    /// A small window never samples the finest level of a large picture, which is three quarters of its memory.
    enum class Detail { Reduced, Full };

    static Mipmaps Of(const Texture& picture, Detail detail);

    /// The finest first. None when the picture does not decode.
    std::vector<Bitmap> levels;
    /// The share of each level that the picture fills. The rest repeats its edge.
    Vec2 filled{1};
};

} // namespace zelkor
