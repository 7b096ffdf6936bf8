/*
 * Moves pictures between memory and PNG or JPEG files, and pastes one into another. All of it
 * relies on rows of 32-bit pixels with no padding between them: row y starts at y * width, and
 * libpng is given a row stride of 0 to say the same.
 */
#include "Raster.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace zelkor {
namespace {

constexpr int kJpegQuality = 93;

} // namespace

Raster Raster::ReadPng(const std::filesystem::path& file)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error(file.string() + ": " + image.message);

    // The size is known once the header has been read, so the buffer is made between the two
    // calls. Setting the format first makes libpng convert any kind of PNG to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    Raster raster(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, raster.pixels.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + image.message);
    return raster;
}

void Raster::WritePng(const std::filesystem::path& file) const
{
    // Unfiltered rows are several times quicker both to write and to load.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + image.message);
}

void Raster::WriteJpeg(const std::filesystem::path& file) const
{
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!stream)
        throw std::runtime_error(file.string() + " cannot be written");

    // The standard handler ends the process on a fatal libjpeg error, so such an error does not
    // arrive as an exception.
    jpeg_error_mgr exitOnError;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&exitOnError)};
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, stream.get());
    jpeg.image_width = width;
    jpeg.image_height = height;
    // Four bytes are taken per pixel and the last is ignored, so alpha is dropped without
    // blending. The colour space must be set before jpeg_set_defaults, which derives the file's
    // own from it; quality and sampling come after, or the defaults would replace them.
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Colour at half resolution would smear the hard edges of a drawing.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < height; ++y) {
        // The casts only satisfy libjpeg's non-const row type; compressing reads the row and does
        // not change it.
        auto row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(&pixels[y * width]));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

void Raster::Paste(const Raster& source, int left, int top, int margin)
{
    // Rows outside the source are clamped to its first or last one. With a height of 100 and a
    // margin of 8, y runs from -8 to 107, and rows 100 to 107 repeat row 99. Nothing is checked
    // here, so the caller must leave room for the margin on all four sides.
    for (int y = -margin; y < source.height + margin; ++y) {
        const uint32_t* from = &source.pixels[std::clamp(y, 0, source.height - 1) * source.width];
        uint32_t* to = &pixels[(top + y) * width + left];
        std::fill_n(to - margin, margin, from[0]);
        std::copy_n(from, source.width, to);
        std::fill_n(to + source.width, margin, from[source.width - 1]);
    }
}

} // namespace zelkor
