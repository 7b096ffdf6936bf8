/*
 * Makes textures of three kinds, told apart by which member is filled: encoded bytes, a resource
 * path or a glyph field. Encoded pictures are only measured from their headers here, and Decode
 * produces pixels on request. Glyph pages are written in place, and the span of touched rows is
 * gathered until someone takes it.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/io/Resources.h"

namespace zelkor {
namespace {

/// A few bytes from a server could otherwise ask for gigabytes.
constexpr uint32_t kLargestSide = 4096;

struct PictureSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

uint32_t BigEndian(std::string_view bytes, size_t offset, size_t count)
{
    // The cast matters where char is signed: 0xFF would otherwise widen to all ones and spoil the
    // higher bytes. Bytes 01 02 give 258.
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, count))
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

PictureSize MeasurePng(std::string_view bytes)
{
    constexpr size_t kWidthOffset = 16;
    // The closing chunk shows that the file was not cut short. It must lie past the eight bytes of
    // width and height, which also keeps both reads inside the data.
    const size_t end = bytes.rfind("IEND");
    if (end == std::string_view::npos || end < kWidthOffset + 8)
        return {};
    return {BigEndian(bytes, kWidthOffset, 4), BigEndian(bytes, kWidthOffset + 4, 4)};
}

/// A JPEG file is a chain of segments, each a marker and a length. The size is in the one that starts the frame.
PictureSize MeasureJpeg(std::string_view bytes)
{
    constexpr uint32_t kBaselineFrame = 0xFFC0;
    constexpr uint32_t kProgressiveFrame = 0xFFC2;
    constexpr std::string_view kEndOfImage = "\xFF\xD9";
    // A segment's length counts its own two bytes but not the marker, hence the extra 2: length 16
    // at offset 2 leads to offset 20. Even a length of 0 moves on, so the loop ends.
    for (size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame && bytes.find(kEndOfImage, at) != bytes.npos)
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    return {};
}

PictureSize Measure(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return MeasurePng(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return MeasureJpeg(bytes);
    return {};
}

} // namespace

std::shared_ptr<Texture> Texture::FromPicture(std::string bytes)
{
    const auto [width, height] = Measure(bytes);
    // A picture that could not be measured has zero sides, so it is refused here too.
    if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide)
        return nullptr;

    std::shared_ptr<Texture> texture(new Texture(static_cast<int>(width), static_cast<int>(height)));
    texture->encoded = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::FromResource(std::string path, int width, int height, bool repeats)
{
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->resourcePath = std::move(path);
    texture->repeats = repeats;
    return texture;
}

std::shared_ptr<Texture> Texture::GlyphPage(int side)
{
    std::shared_ptr<Texture> texture(new Texture(side, side));
    texture->field.resize(static_cast<size_t>(side) * side);
    return texture;
}

void Texture::Write(int left, int top, int columns, std::span<const uint8_t> values)
{
    if (columns <= 0 || values.empty())
        return;
    // The height follows from the data: 8 values in 4 columns are 2 rows.
    const int rows = static_cast<int>(values.size()) / columns;
    if (!IsGlyphPage() || left < 0 || top < 0 || left + columns > width || top + rows > height)
        throw Error("{}x{} pixels at {}, {} are not within a glyph page", columns, rows, left, top);

    for (int row = 0; row < rows; ++row)
        std::copy_n(&values[row * columns], columns, &field[(top + row) * width + left]);
    // An end of 0 means that nothing is pending. Otherwise the span grows to cover both writes:
    // rows 2 to 5 and then 10 to 12 become 2 to 12, including the untouched rows between.
    changed = {changed.end > 0 ? std::min(changed.first, top) : top, std::max(changed.end, top + rows)};
}

Texture::Rows Texture::TakeChangedRows()
{
    return std::exchange(changed, {});
}

std::optional<Bitmap> Texture::Decode(ImageDecoder::Size size) const
{
    // Pictures made from bytes have no path. An atlas page is read again at each call, and one
    // that cannot be read gives no bitmap.
    if (resourcePath.empty())
        return ImageDecoder::Get().Decode(encoded, size);
    const auto bytes = Resources::ReadFile(resourcePath);
    return bytes ? ImageDecoder::Get().Decode(*bytes, size) : std::nullopt;
}

} // namespace zelkor
