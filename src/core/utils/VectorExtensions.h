#pragma once

#include <cmath>

#include "engine/base/Math.h"

/// Plane geometry that GLM's core leaves out.
namespace zelkor::VectorExtensions {

/// The square of the distance.
inline float QuadDistance(Vec2 a, Vec2 b)
{
    return glm::dot(a - b, a - b);
}

/// Anticlockwise.
inline Vec2 Rotate2D(Vec2 vector, float degrees)
{
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

} // namespace zelkor::VectorExtensions
