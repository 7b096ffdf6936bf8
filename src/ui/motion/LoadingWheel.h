#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zelkor {

class Image;
struct Sprite;

/// The sign of a wait. It turns its node in jerks or smoothly or, given an image, runs through sprites instead.
class LoadingWheel : public Component {
public:
    /// Optional.
    Image* image = nullptr;
    std::vector<const Sprite*> sprites;
    /// The seconds between two steps; 0 turns smoothly.
    float stepTime = 0.2f;
    /// Degrees a step, or a second when smooth.
    float rotationAngle = 120;

private:
    void OnFrame() override;
    void Step();
    void Turn(float degrees);

    size_t currentImage = 0;
    float currentAngle = 0;
    float timeElapsed = 0;
};

} // namespace zelkor
