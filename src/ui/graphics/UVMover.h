#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zelkor {

class RawImage;

/// Repeats the picture of the raw image on its node at the picture's own size, and lets it drift.
class UVMover : public Component {
public:
    /// In pictures a second.
    Vec2 speed{0.05f, 0.05f};
    /// Enlarges the pattern.
    float scale = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    RawImage* image = nullptr;
    Vec2 patternPosition{0, 0};
};

} // namespace zelkor
