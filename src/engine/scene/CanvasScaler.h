#pragma once

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace zelkor {

/// On the root: scales the scene so that the window is as wide as the reference (match 0), as high (match 1), or
/// something in between.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = Scene::kDesignSize;

    float Match() const { return match; }
    void SetMatch(float value)
    {
        if (std::exchange(match, value) != value)
            Scene::Resize(Scene::WindowPixels());
    }

    float PixelsPerUnit(Vec2 windowPixels) const
    {
        const Vec2 fit = windowPixels / referenceResolution;
        return std::pow(fit.x, 1 - match) * std::pow(fit.y, match);
    }

private:
    void OnCreate() override { Scene::Resize(Scene::WindowPixels()); }

    float match = 1;
};

} // namespace zelkor
