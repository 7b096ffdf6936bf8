#pragma once

#include "engine/scene/Component.h"

namespace zelkor {

class Image;

/// Twinkles the image on its node between half and full strength, out of step with its neighbours.
class BlinkStarBehaviour : public Component {
public:
    Image* image = nullptr;
    /// Added to `value` on every frame, however long that takes. One twinkle is 4.
    float speed = 1;
    float value = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace zelkor
