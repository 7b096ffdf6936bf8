#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/ImageDecoder.h"

namespace zelkor {

/// Pixels for meshes to be drawn with. A picture stays encoded until the renderer first needs it, and the renderer's
/// copy goes when the texture does. The UV origin is the top left corner.
class Texture {
public:
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// From the bytes of a PNG or JPEG file. Null when they are neither, are cut short, or claim an absurd size.
    static std::shared_ptr<Texture> FromPicture(std::string bytes);

    /// From an atlas page among the resources, which is not even read until it is drawn.
    static std::shared_ptr<Texture> FromResource(std::string path, int width, int height, bool repeats);

    /// An empty, square page of one byte a pixel, for the distance fields of glyphs.
    static std::shared_ptr<Texture> GlyphPage(int side);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Repeats() const { return repeats; }
    bool IsGlyphPage() const { return !field.empty(); }
    bool IsAtlasPage() const { return !resourcePath.empty(); }
    bool IsLoosePicture() const { return !encoded.empty(); }

    /// Overwrites part of a glyph page with tightly packed rows, top first. Reaching outside the page is an error.
    void Write(int left, int top, int columns, std::span<const uint8_t> values);
    std::span<const uint8_t> Field() const { return field; }
    /// The rows of a glyph page written since the last call.
    Rows TakeChangedRows();

    /// A picture's pixels, decoded afresh. Any thread may ask.
    std::optional<Bitmap> Decode(ImageDecoder::Size size = ImageDecoder::Size::Full) const;

private:
    Texture(int width, int height) : width(width), height(height) {}

    int width;
    int height;
    bool repeats = false;
    std::string resourcePath;
    std::string encoded;
    std::vector<uint8_t> field;
    Rows changed;
};

} // namespace zelkor
