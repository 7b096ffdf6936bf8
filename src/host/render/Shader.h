#pragma once

#include "engine/graphics/DrawBatch.h"

namespace zelkor {

/// The game's one shader. A software driver runs every branch for every pixel, so it is compiled once for each
/// Shading, without the parts which that one has no use for.
class Shader {
public:
    explicit Shader(Shading shading);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// Makes it current, with the given part of the scene filling the viewport.
    void Use(const Rect& view, const std::array<Vec2, DrawBatch::kSlots>& uvScales) const;

    /// Tells the bound vertex array how a DrawVertex feeds the shader.
    static void DescribeVertices();

private:
    unsigned program = 0;
    int uvScalesLocation = 0;
    int viewLocation = 0;
};

} // namespace zelkor
