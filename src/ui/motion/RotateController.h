#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {

/// Spins its node steadily, from upright each time it is enabled.
class RotateController : public Component {
public:
    /// Degrees a second, anticlockwise.
    float rotateSpeed = 1;

private:
    void OnEnable() override { rotation = 0; }
    void OnFrame() override
    {
        rotation += Scene::DeltaTime() * rotateSpeed;
        GetNode().SetRotation(rotation);
    }

    float rotation = 0;
};

} // namespace zelkor
