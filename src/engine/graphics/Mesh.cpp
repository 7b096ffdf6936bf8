/*
 * Stores triangles as vertices and indices, and converts them to loose corners and back for code
 * that cuts or reshapes them. Clear empties the lists but keeps their memory for the next build.
 */
#include "engine/graphics/Mesh.h"

#include <numeric>

namespace zelkor {

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
    texture.reset();
    shape = {};
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles that share the diagonal from a to c. With 8 vertices already there, they are
    // 8, 9, 10 and 10, 11, 8.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddRect(const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight, Vertex model)
{
    const auto corner = [&](Vec2 position, Vec2 uv) {
        model.position = position;
        model.uv = uv;
        return model;
    };
    AddQuad(corner(area.min, uvBottomLeft), corner({area.min.x, area.max.y}, {uvBottomLeft.x, uvTopRight.y}),
            corner(area.max, uvTopRight), corner({area.max.x, area.min.y}, {uvTopRight.x, uvBottomLeft.y}));
}

std::vector<Vertex> Mesh::Triangles() const
{
    std::vector<Vertex> corners;
    corners.reserve(indices.size());
    for (const uint32_t index : indices)
        corners.push_back(vertices.at(index));
    return corners;
}

void Mesh::SetTriangles(std::vector<Vertex> corners)
{
    // Each corner becomes a vertex of its own, so the count must be a multiple of three. Texture
    // and shape stay as they were.
    vertices = std::move(corners);
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
}

} // namespace zelkor
