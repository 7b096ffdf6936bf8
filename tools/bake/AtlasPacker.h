#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Drawing.h"
#include "Raster.h"

namespace zelkor {

struct BakedSprite {
    std::string path;
    Drawing drawing;
    Raster raster;
};

/// Packs a group's sprites into pages, 0.png and up, and writes index.txt beside them. The index has a line for each
/// page, followed by a line for each sprite on it:
///
///     page FILE WIDTH HEIGHT REPEATS
///     sprite PATH LEFT TOP WIDTH HEIGHT (in pixels) WIDTH HEIGHT LEFT TOP RIGHT BOTTOM (size and borders, in units)
void PackAtlas(std::vector<BakedSprite> sprites, const std::filesystem::path& folder);

} // namespace zelkor
