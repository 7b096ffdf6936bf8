#include "host/render/Mipmaps.h"

#include <algorithm>
#include <bit>

#include "engine/graphics/Texture.h"

namespace zelkor {
namespace {

/// The margins in an atlas keep sprites apart down to this level.
constexpr int kLastLevel = 3;
constexpr int kLargestUnreducedArea = 400 * 400;

/// Halves evenly down to the last level. It is never a power of two, for which a software driver would stop to compile
/// the shader anew.
int PaddedSide(int side)
{
    constexpr int kStep = 1 << kLastLevel;
    int padded = (side + kStep - 1) / kStep * kStep;
    while (std::has_single_bit(static_cast<unsigned>(padded)))
        padded += kStep;
    return padded;
}

Bitmap Padded(Bitmap bare)
{
    Bitmap padded{PaddedSide(bare.width), PaddedSide(bare.height)};
    if (padded.width == bare.width && padded.height == bare.height)
        return bare;

    padded.pixels.reserve(static_cast<size_t>(padded.width) * padded.height);
    for (int y = 0; y < padded.height; ++y) {
        const uint32_t* row = &bare.pixels[std::min(y, bare.height - 1) * bare.width];
        padded.pixels.insert(padded.pixels.end(), row, row + bare.width);
        padded.pixels.insert(padded.pixels.end(), padded.width - bare.width, row[bare.width - 1]);
    }
    return padded;
}

/// The mean of each channel of two pixels.
uint32_t Mean(uint32_t a, uint32_t b)
{
    return (a | b) - ((a ^ b) >> 1 & 0x7F7F7F7F);
}

/// Done here because a software driver would first have to compile shaders for it.
Bitmap Halved(const Bitmap& full)
{
    Bitmap half{full.width / 2, full.height / 2};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    uint32_t* target = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const uint32_t* upper = &full.pixels[2 * y * full.width];
        const uint32_t* lower = upper + full.width;
        for (int x = 0; x < 2 * half.width; x += 2)
            *target++ = Mean(Mean(upper[x], upper[x + 1]), Mean(lower[x], lower[x + 1]));
    }
    return half;
}

} // namespace

Mipmaps Mipmaps::Of(const Texture& picture, Detail detail)
{
    auto bitmap = picture.Decode();
    if (!bitmap)
        return {};

    const Vec2 size(bitmap->width, bitmap->height);
    std::vector<Bitmap> levels;
    levels.push_back(picture.Repeats() ? std::move(*bitmap) : Padded(std::move(*bitmap)));
    const Vec2 filled = size / Vec2(levels[0].width, levels[0].height);

    while (levels.size() <= kLastLevel && std::min(levels.back().width, levels.back().height) > 1)
        levels.push_back(Halved(levels.back()));
    if (detail == Detail::Reduced && size.x * size.y > kLargestUnreducedArea && levels.size() > 1)
        levels.erase(levels.begin());
    return {std::move(levels), filled};
}

} // namespace zelkor
