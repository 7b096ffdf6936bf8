/*
 * Multiplies each vertex's colour by the gradient at its place between the mesh's outermost
 * vertices.
 */
#include "ui/graphics/GradientGraphic.h"

namespace zelkor {

void GradientGraphic::ModifyMesh(Mesh& mesh)
{
    if (mesh.vertices.empty())
        return;

    const auto position = [this](const Vertex& vertex) { return GetPosition(vertex); };
    const auto [first, last] = std::ranges::minmax(mesh.vertices, {}, position);
    const float length = position(last) - position(first);
    // All vertices lie at one coordinate, and the division below would be by zero.
    if (length == 0)
        return;

    // Between 10 and 30, a vertex at 15 takes the gradient at 0.25.
    for (Vertex& vertex : mesh.vertices)
        vertex.color = vertex.color * gradient.Evaluate((position(vertex) - position(first)) / length);
}

float GradientGraphic::GetPosition(const Vertex& vertex) const
{
    return direction == Direction::Horizontal ? vertex.position.x : vertex.position.y;
}

} // namespace zelkor
