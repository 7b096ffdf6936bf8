/*
 * Rebuilds the mesh as plain triangles, with the shadow copies first and the graphic last, so that
 * it is drawn over them. The vertex count grows to iterations + 1 times that of the triangles.
 */
#include "ui/graphics/SoftShadow.h"

#include <cmath>

namespace zelkor {
namespace {

constexpr float kPercent = 0.01f;
constexpr float kFullByte = 255;

int ToByte(float channel)
{
    return int(std::lround(Clamp01(channel) * kFullByte));
}

/// In whole bytes, with the alpha shared out among the copies.
Color ColorOfOneCopy(Color color, int copies)
{
    // The division is of whole numbers: an alpha of 0.5 is 128, which five copies share as 25
    // each, and an alpha byte below the number of copies gives 0.
    return Color{float(ToByte(color.r)), float(ToByte(color.g)), float(ToByte(color.b)),
                 float(ToByte(color.a) / copies)} *
           (1 / kFullByte);
}

} // namespace

void SoftShadow::ModifyMesh(Mesh& mesh)
{
    std::vector<Vertex> corners = mesh.Triangles();
    DropShadowEffect(corners);
    mesh.SetTriangles(std::move(corners));
}

void SoftShadow::DropShadowEffect(std::vector<Vertex>& vertices) const
{
    const std::vector<Vertex> source = std::exchange(vertices, {});
    for (int copy = 0; copy < iterations; ++copy) {
        // With five copies this runs from 0 to 0.8, so the first lies right under the graphic and
        // none reaches the full distance.
        const float share = float(copy) / float(iterations);
        const Color color = ColorOfOneCopy(shadowColor, iterations);
        for (Vertex vertex : source) {
            vertex.position = vertex.position * (1.0f + shadowSpread * share * kPercent) + shadowDistance * share;
            vertex.color = color;
            vertices.push_back(vertex);
        }
    }
    vertices.insert(vertices.end(), source.begin(), source.end());
}

} // namespace zelkor
