#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace zelkor {

/// Measures how far each pixel's centre is from a shape, which is traced in closed contours that do not overlap. Points
/// are in pixels from the top left corner, y down. It is exact, and many times faster than the font library's own.
class DistanceField {
public:
    /// Distances are known up to `spread` pixels to either side of the edge.
    DistanceField(glm::ivec2 size, int spread);

    void MoveTo(Vec2 point) { pen = point; }
    void LineTo(Vec2 end);
    void CurveTo(Vec2 control, Vec2 end);
    void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);

    /// Top row first: 0 far outside the shape, 255 deep inside it, and its edge half-way between.
    std::vector<std::uint8_t> Values() const;

private:
    void MeasureAround(Vec2 from, Vec2 to);
    void MarkCrossings(Vec2 from, Vec2 to);

    glm::ivec2 size;
    float spread;
    Vec2 pen{0, 0};
    std::vector<float> squaredDistances;
    /// The contours that pass just left of each centre, signed by direction. Summed along a row, they tell the inside.
    std::vector<int> crossings;
};

} // namespace zelkor
