#pragma once

#include "engine/layout/SizeFitter.h"

namespace zelkor {

/// Fits its node to its content, up to a largest size.
class ContentSizeFitterWithMax : public SizeFitter {
public:
    static constexpr float kNoMaximum = -1;

    using SizeFitter::SizeFitter;

    float maxWidth = kNoMaximum;
    float maxHeight = kNoMaximum;

protected:
    Vec2 Limit(Vec2 preferred) const override { return {Cap(preferred.x, maxWidth), Cap(preferred.y, maxHeight)}; }

private:
    static float Cap(float size, float maximum) { return maximum > 0 ? std::min(size, maximum) : size; }
};

} // namespace zelkor
