/*
 * Collects rows into a bitmap, and when halving averages each block of two by two pixels as the
 * rows arrive, so the full-size picture is never held here.
 */
#include "host/render/BitmapBuilder.h"

#include <algorithm>

namespace zelkor {
namespace {

/// The mean of each channel of two pixels.
uint32_t Mean(uint32_t a, uint32_t b)
{
    // Works on four channels at once; the mask drops bits shifted in from the neighbouring
    // channel. Halves round up: 1 and 2 give 3 - 1 = 2.
    return (a | b) - ((a ^ b) >> 1 & 0x7F7F7F7F);
}

} // namespace

BitmapBuilder::BitmapBuilder(int width, int height, bool isHalved)
    : bitmap{isHalved ? (width + 1) / 2 : width, isHalved ? (height + 1) / 2 : height}, isHalved(isHalved)
{
    bitmap.pixels.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
}

void BitmapBuilder::AddRow(std::span<const uint32_t> row)
{
    auto& pixels = bitmap.pixels;
    if (!isHalved) {
        pixels.insert(pixels.end(), row.begin(), row.end());
        return;
    }

    const bool isUpper = rowCount++ % 2 == 0;
    if (isUpper)
        pixels.resize(pixels.size() + bitmap.width);
    uint32_t* target = &pixels[pixels.size() - bitmap.width];
    for (size_t x = 0; x < row.size(); x += 2, ++target) {
        // In an odd width the last pixel pairs with itself.
        const uint32_t pair = Mean(row[x], row[std::min(x + 1, row.size() - 1)]);
        *target = isUpper ? pair : Mean(*target, pair);
    }
}

} // namespace zelkor
