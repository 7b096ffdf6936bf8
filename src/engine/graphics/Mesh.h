#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace zelkor {

class Texture;

struct Vertex {
    /// In the units of its node.
    Vec2 position{};
    Vec2 uv{};
    Color color{};
    /// Where it lies in the mesh's RoundedShape. It stays when a modifier moves the vertex, so the shape moves along.
    Vec2 fromCenter{};
    /// For a glyph, the value of the field, from 0 to 1, at which its ink ends. A lower one makes it fatter: an outline
    /// is a fatter copy drawn first, and a shadow a fatter, shifted and softer one before that.
    float edge = 0.5f;
    /// The width over which the edge fades: in field values for a glyph, in units for a shape.
    float softness = 0;
};

/// A rounded rectangle that a mesh is cut to. One with no size cuts nothing.
struct RoundedShape {
    Vec2 halfSize{};
    float radius = 0;
    /// Above zero, only a band this wide inside its edge is kept.
    float stroke = 0;
};

/// Triangles with one texture, or none. With a glyph page for its texture, a mesh is drawn as distance-field text.
struct Mesh {
    void Clear();

    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// An upright quad, which takes all but its place from `model`.
    void AddRect(const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight, Vertex model);

    /// The mesh as three vertices for each triangle, and back.
    std::vector<Vertex> Triangles() const;
    void SetTriangles(std::vector<Vertex> corners);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture> texture;
    RoundedShape shape;
    /// For glyphs, the distance in page pixels over which the field would go from 0 to 1: twice its spread.
    float fieldRange = 16;
};

} // namespace zelkor
