#pragma once

#include "engine/graphics/ImageDecoder.h"

namespace zelkor {

/// Decodes pictures with SDL_image, and the baked kind of PNG with libpng itself.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();

    std::optional<Bitmap> Decode(std::string_view bytes, Size size) override;
};

} // namespace zelkor
