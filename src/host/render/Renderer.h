#pragma once

#include <map>

#include "host/render/GpuTextures.h"
#include "host/render/SdlImageDecoder.h"
#include "host/render/Shader.h"

namespace zelkor {

class DrawList;

/// Draws a frame's list with OpenGL ES 3, and supplies the picture decoder for that. It is made, used and destructed
/// with one context current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Clears the bound framebuffer, whose size in pixels is given, and fills it with the list's view. Once
    /// decoding has taken `patience`, further pictures wait for a later frame. A frame of limited patience draws the
    /// batches whose shader is not compiled yet with one that does more, and compiles that one alone.
    void Draw(const DrawList& list, int width, int height, TimeSpan patience = TimeSpan::max());

    /// Takes a small step in readying what later frames may show.
    void Warm();

private:
    /// The cheapest compiled shader that draws batches of that shading, or null.
    const Shader* CompiledFor(Shading shading) const;
    /// Its own shader, compiled if need be; when hurried, the cheapest compiled one that draws it.
    const Shader& ShaderFor(Shading shading, bool isHurried);
    /// Compiles, for the batches that no shader draws yet, the one shader that draws them all.
    void CompileCovering(std::span<const DrawBatch> batches);
    void DrawBatchIn(const Rect& view, const DrawBatch& batch, const Shader& shader);

    SdlImageDecoder decoder;
    GpuTextures textures;
    std::map<Shading, Shader> shaders;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    bool hasTriangles = false;
};

} // namespace zelkor
