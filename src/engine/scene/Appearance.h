#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace zelkor {

/// What a node takes over from those above it, worked out on the way down the scene by drawing and by the hit test.
struct Appearance {
    Affine toWorld;
    float alpha = 1;
    /// How far colours are greyed out, from 0 to 1.
    float grey = 0;
    /// Higher orders lie above lower ones; within one order, later nodes lie above earlier ones.
    int sortOrder = 0;
    /// In world units.
    std::optional<Rect> clip;
    bool takesPointer = true;
};

} // namespace zelkor
