#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace zelkor {

/// Shrinks its node while the pointer is down on it.
class TapScaler : public Component, public PressListener {
public:
    void OnPointerDown(const PointerEvent&) override { GetNode().SetScale(downScale); }
    void OnPointerUp(const PointerEvent&) override { GetNode().SetScale(normalScale); }

    float normalScale = 1;
    float downScale = 0.9f;
};

} // namespace zelkor
