#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zelkor {

/// Shakes its node about local position zero, where it must rest, along a direction that noise makes wander.
class ShakeContainer : public Component {
public:
    /// With a strength from 0 to 1, which then dies down.
    void Shake(float strength);
    void TestShake() { Shake(1); }

    Vec2 seed{0, 0};
    /// Radians a second.
    float speed = 20;
    /// The largest offset, in units.
    float maxMagnitude = 0.3f;
    float noiseMagnitude = 0.3f;
    /// The seconds that a strength of 1 takes to die down.
    float fadeOutTime = 1;
    Vec2 direction{0, 1};

private:
    void Step();

    float trauma = 1;
};

} // namespace zelkor
