#include "host/render/Mipmaps.h"

#include <algorithm>
#include <bit>

#include "engine/graphics/Texture.h"
#include "host/render/BitmapBuilder.h"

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

bool IsEven(const Bitmap& bitmap)
{
    return bitmap.width % 2 == 0 && bitmap.height % 2 == 0;
}

/// Done here because a software driver would first have to compile shaders for it.
Bitmap Halved(const Bitmap& full)
{
    BitmapBuilder half(full.width, full.height, true);
    for (size_t first = 0; first < full.pixels.size(); first += full.width)
        half.AddRow(std::span(full.pixels).subspan(first, full.width));
    return half.Take();
}

} // namespace

Mipmaps Mipmaps::Of(const Texture& picture, Detail detail)
{
    const bool isReduced =
        detail == Detail::Reduced && !picture.Repeats() && picture.Width() * picture.Height() > kLargestUnreducedArea;
    auto bitmap = picture.Decode(isReduced ? ImageDecoder::Size::Half : ImageDecoder::Size::Full);
    if (!bitmap)
        return {};

    std::vector<Bitmap> levels;
    levels.push_back(picture.Repeats() ? std::move(*bitmap) : Padded(std::move(*bitmap)));
    const Vec2 size = Vec2(picture.Width(), picture.Height()) * (isReduced ? 0.5f : 1.0f);
    const Vec2 filled = size / Vec2(levels[0].width, levels[0].height);

    for (int level = isReduced ? 1 : 0; level < kLastLevel && IsEven(levels.back()); ++level)
        levels.push_back(Halved(levels.back()));
    return {std::move(levels), filled};
}

} // namespace zelkor
