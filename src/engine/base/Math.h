#pragma once

#include <algorithm>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace zelkor {

using Vec2 = glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees)
{
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// The zero vector when it is too short to have a direction.
inline Vec2 Normalized(Vec2 vector)
{
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vec2(0);
}

/// An upright rectangle, y up. It holds its left and bottom edges, and not the other two.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float x, float y) { return {x, y, x, y}; }
};

/// Carries points from one space into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const
    {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
        const Vec2 center = *this * rect.Center();
        return {center - reach, center + reach};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// The point whose image is `point`. A space scaled to nothing gives its origin.
    Vec2 Unmap(Vec2 point) const
    {
        const float determinant = Determinant();
        if (determinant == 0)
            return {0, 0};
        const Vec2 d = point - origin;
        return Vec2(d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x) / determinant;
    }
};

} // namespace zelkor
