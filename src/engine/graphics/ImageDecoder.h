#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace zelkor {

/// Red, green, blue and alpha bytes, premultiplied, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// Turns PNG and JPEG files into pixels. Only drawing needs it, so a host without a renderer supplies none.
class ImageDecoder : public Service<ImageDecoder> {
public:
    /// Half of an odd side is rounded up.
    enum class Size { Full, Half };

    virtual std::optional<Bitmap> Decode(std::string_view bytes, Size size) = 0;
};

} // namespace zelkor
