#pragma once

#include <span>

#include "engine/graphics/ImageDecoder.h"

namespace zelkor {

/// Makes a bitmap of rows that come from the top down, either as they are or at half their size.
class BitmapBuilder {
public:
    /// The size is that of the rows to come. Half of an odd side is rounded up.
    BitmapBuilder(int width, int height, bool isHalved);

    void AddRow(std::span<const uint32_t> row);
    Bitmap Take() { return std::move(bitmap); }

private:
    Bitmap bitmap;
    bool isHalved;
    size_t rowCount = 0;
};

} // namespace zelkor
