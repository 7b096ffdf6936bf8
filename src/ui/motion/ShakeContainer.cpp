/*
 * Swings the node along a noisy direction on every scheduler pass until the strength has drained
 * away, then unsubscribes and puts it back at zero.
 */
#include "ui/motion/ShakeContainer.h"

#include <cmath>

#include <glm/gtc/noise.hpp>

#include "core/time/DelayedCall.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

/// From -0.5 to 0.5.
float Noise(float seed, float time)
{
    return glm::perlin(Vec2(seed, time)) / 2;
}

} // namespace

void ShakeContainer::Shake(float strength)
{
    // A new shake replaces the strength left from the last one; the two do not add up.
    trauma = strength;
    DelayedCall::Every(this, &ShakeContainer::Step);
}

void ShakeContainer::Step()
{
    const auto time = float(TotalSeconds(Scene::Time()));
    const float swing = std::sin(speed * (seed.x + seed.y + time));
    const Vec2 noise = Vec2(Noise(seed.x, time), Noise(seed.y, time)) * noiseMagnitude;
    // Normalizing lets the noise bend the direction without changing the swing's size.
    GetNode().SetLocalPosition(Normalized(direction + noise) * swing * maxMagnitude * trauma);

    // With a fadeOutTime of 2, a strength of 0.5 lasts one second. A time of 0 ends the shake
    // after this step.
    trauma = fadeOutTime > 0 ? trauma - Scene::DeltaTime() / fadeOutTime : 0;
    if (trauma > 0)
        return;
    DelayedCall::Remove(this, &ShakeContainer::Step);
    GetNode().SetLocalPosition({0, 0});
}

} // namespace zelkor
