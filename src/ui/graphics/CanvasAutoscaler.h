#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zelkor {

class CanvasScaler;

/// On the root, beside the scaler: fits the design's width to a window that is taller than the design, and its height
/// to any other, so that the whole design is always seen. It follows the window as that is resized.
class CanvasAutoscaler : public Component {
public:
    /// In pixels.
    static Vec2 GetCurrentResolution();
    /// Height over width.
    static float GetCurrentRatio();

    void SetScaleFactor();

private:
    void OnCreate() override;
    void OnResize() override;

    CanvasScaler* canvasScaler = nullptr;
    float referenceRatio = 0;
    float currentRatio = 0;
};

} // namespace zelkor
