/*
 * Turns the bytes of an encoded picture into a bitmap of premultiplied RGBA pixels, at full or
 * half size. Decode first tries StreamPlainPng, which takes 8-bit RGBA rows from libpng one at a
 * time. Bytes it gives up on, at the header or at a later row, go from the start to DecodeWhole,
 * which has SDL_image load the whole picture. Both pass their rows in order from the top through
 * Premultiplied into a BitmapBuilder, which does the halving.
 */
#include "host/render/SdlImageDecoder.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <png.h>

#include "host/render/BitmapBuilder.h"

namespace zelkor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Works in place and returns the same span, so a caller's row buffer is changed. With alpha 128 a
// channel of 200 becomes 200 * 128 / 255 = 100, rounded down. Opaque pixels stay as they are, and
// wholly transparent ones lose their colour.
std::span<uint32_t> Premultiplied(std::span<uint32_t> row)
{
    for (uint32_t& pixel : row) {
        // Both decoders deliver the bytes in the order R, G, B, A, so alpha is the fourth byte
        // whatever the machine's byte order.
        auto* channels = reinterpret_cast<uint8_t*>(&pixel);
        const unsigned alpha = channels[3];
        if (alpha == 0)
            pixel = 0;
        for (int index = 0; alpha != 0 && alpha != UINT8_MAX && index < 3; ++index)
            channels[index] = static_cast<uint8_t>(channels[index] * alpha / UINT8_MAX);
    }
    return row;
}

/// Each step catches libpng's jump on an error itself, so that the jump passes over no destructor.
struct PngReader {
    explicit PngReader(std::string_view bytes) : unread(bytes)
    {
        png_set_read_fn(png, &unread, [](png_structp reader, png_bytep target, size_t count) {
            auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(reader));
            // Input that ends early becomes a libpng error, which lands in the setjmp of the step
            // that is running.
            if (rest.size() < count)
                png_longjmp(reader, 1);
            std::memcpy(target, rest.data(), count);
            rest.remove_prefix(count);
        });
    }

    // libpng keeps the address of unread, so the reader must stay where it was made.
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    /// True for 8-bit RGBA rows that come in order.
    bool ReadPlainHeader()
    {
        if (!info)
            return false;
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_info(png, info);
        return png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA && png_get_bit_depth(png, info) == 8 &&
               png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
    }

    bool ReadRow(uint32_t* row)
    {
        // Set again for each row, because the jump target from ReadPlainHeader died when that
        // method returned.
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
        return true;
    }

    static void GiveUp(png_structp reader, png_const_charp) { png_longjmp(reader, 1); }
    static void Ignore(png_structp, png_const_charp) {}

    std::string_view unread;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, Ignore);
    // Declared after png, which it is made from. When png is null this is null too, so the one
    // check in ReadPlainHeader covers both.
    png_infop info = png_create_info_struct(png);
};

/// The baked kind. An atlas page read row by row never takes its full size in memory, which is most of the cost.
std::optional<Bitmap> StreamPlainPng(std::string_view bytes, bool isHalved)
{
    PngReader reader(bytes);
    if (!reader.ReadPlainHeader())
        return std::nullopt;

    const auto width = static_cast<int>(png_get_image_width(reader.png, reader.info));
    const auto height = static_cast<int>(png_get_image_height(reader.png, reader.info));
    BitmapBuilder builder(width, height, isHalved);
    std::vector<uint32_t> row(width);
    for (int y = 0; y < height; ++y) {
        if (!reader.ReadRow(row.data()))
            return std::nullopt;
        builder.AddRow(Premultiplied(row));
    }
    return builder.Take();
}

std::optional<Bitmap> DecodeWhole(std::string_view bytes, bool isHalved)
{
    // SDL_TRUE hands the stream over to the loader, which closes it even when loading fails.
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                          &SDL_FreeSurface);
    const Surface converted(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                            &SDL_FreeSurface);
    if (!converted)
        return std::nullopt;

    BitmapBuilder builder(converted->w, converted->h, isHalved);
    // Rows are taken to lie end to end, which needs a pitch of exactly four bytes times the width.
    const std::span pixels(static_cast<uint32_t*>(converted->pixels), size_t(converted->w) * converted->h);
    for (size_t first = 0; first < pixels.size(); first += converted->w)
        builder.AddRow(Premultiplied(pixels.subspan(first, converted->w)));
    return builder.Take();
}

} // namespace

SdlImageDecoder::SdlImageDecoder()
{
    // Left to the first picture of each kind, two threads could do it at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Bitmap> SdlImageDecoder::Decode(std::string_view bytes, Size size)
{
    const bool isHalved = size == Size::Half;
    if (auto bitmap = StreamPlainPng(bytes, isHalved))
        return bitmap;
    return DecodeWhole(bytes, isHalved);
}

} // namespace zelkor
