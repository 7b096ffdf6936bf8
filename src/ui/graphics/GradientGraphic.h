#pragma once

#include "engine/graphics/Gradient.h"
#include "engine/graphics/Graphic.h"

namespace zelkor {

/// Tints the graphic on its node from left to right, or from bottom to top. Only the vertices take a colour, so a plain
/// rectangle shows no more than the gradient's two ends.
class GradientGraphic : public MeshModifier {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    GradientGraphic(Direction direction, Gradient gradient) : direction(direction), gradient(std::move(gradient)) {}

    void ModifyMesh(Mesh& mesh) override;
    /// Its coordinate along the direction.
    float GetPosition(const Vertex& vertex) const;

private:
    Direction direction;
    Gradient gradient;
};

} // namespace zelkor
