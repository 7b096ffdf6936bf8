#include "engine/text/DistanceField.h"

#include <cmath>

namespace zelkor {
namespace {

/// How many pixels the straight pieces of a curve may stray from it.
constexpr float kFlatness = 0.03f;

/// The first of `count` pixels whose centre is not before the coordinate, or `count`.
int FirstPixelFrom(float coordinate, int count)
{
    return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5f)), 0, count);
}

} // namespace

DistanceField::DistanceField(glm::ivec2 size, int spread)
    : size(size), spread(static_cast<float>(spread)), squaredDistances(size.x * size.y, this->spread * this->spread),
      crossings(size.x * size.y)
{
}

void DistanceField::LineTo(Vec2 end)
{
    if (end == pen)
        return;
    MeasureAround(pen, end);
    MarkCrossings(pen, end);
    pen = end;
}

void DistanceField::CurveTo(Vec2 control, Vec2 end)
{
    CurveTo(Lerp(pen, control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end);
}

void DistanceField::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end)
{
    const Vec2 start = pen;
    const float bend = std::max(glm::length(start - 2.0f * firstControl + secondControl),
                                glm::length(firstControl - 2.0f * secondControl + end));
    // Cut into n even pieces, a cubic curve strays from them by no more than 3/4 of its bend over n squared.
    const int pieces = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / kFlatness)));
    for (int i = 1; i < pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        const float u = 1 - t;
        LineTo(u * u * u * start + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * end);
    }
    LineTo(end);
}

void DistanceField::MeasureAround(Vec2 from, Vec2 to)
{
    const Rect reach{glm::min(from, to) - spread, glm::max(from, to) + spread};
    const int left = FirstPixelFrom(reach.min.x, size.x);
    const int right = FirstPixelFrom(reach.max.x, size.x);
    const Vec2 way = to - from;
    const Vec2 sharePerPixel = way / glm::dot(way, way);

    for (int y = FirstPixelFrom(reach.min.y, size.y); y < FirstPixelFrom(reach.max.y, size.y); ++y) {
        const float dy = static_cast<float>(y) + 0.5f - from.y;
        float* row = &squaredDistances[y * size.x];
        for (int x = left; x < right; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - from.x;
            const float share = Clamp01(dx * sharePerPixel.x + dy * sharePerPixel.y);
            const float offX = dx - way.x * share;
            const float offY = dy - way.y * share;
            row[x] = std::min(row[x], offX * offX + offY * offY);
        }
    }
}

void DistanceField::MarkCrossings(Vec2 from, Vec2 to)
{
    const int endRow = FirstPixelFrom(std::max(from.y, to.y), size.y);
    for (int y = FirstPixelFrom(std::min(from.y, to.y), size.y); y < endRow; ++y) {
        const float share = (static_cast<float>(y) + 0.5f - from.y) / (to.y - from.y);
        if (const int x = FirstPixelFrom(Lerp(from.x, to.x, share), size.x); x < size.x)
            crossings[y * size.x + x] += to.y > from.y ? 1 : -1;
    }
}

std::vector<std::uint8_t> DistanceField::Values() const
{
    std::vector<std::uint8_t> values(crossings.size());
    for (int y = 0; y < size.y; ++y) {
        int winding = 0;
        for (int i = y * size.x; i < (y + 1) * size.x; ++i) {
            winding += crossings[i];
            const float fromEdge = std::sqrt(squaredDistances[i]) / (2 * spread);
            values[i] = static_cast<std::uint8_t>(std::lround((0.5f + (winding ? fromEdge : -fromEdge)) * UINT8_MAX));
        }
    }
    return values;
}

} // namespace zelkor
