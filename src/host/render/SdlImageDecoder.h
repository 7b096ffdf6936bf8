#pragma once

#include "engine/graphics/ImageDecoder.h"

namespace zelkor {

/// Decodes pictures with SDL_image.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();

    std::optional<Bitmap> Decode(std::string_view bytes) override;
};

} // namespace zelkor
