#include "host/render/Renderer.h"

#include <optional>

#include <GLES3/gl3.h>

#include "engine/graphics/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace zelkor {
namespace {

constexpr std::array kAllShadings = {Shading::Flat,    Shading::Shapes,     Shading::Text,
                                     Shading::Picture, Shading::OnePicture, Shading::Everything};

template <class T>
void Upload(GLenum buffer, std::span<const T> items)
{
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

} // namespace

Renderer::Renderer()
{
    GlyphAtlas::StartPainting();
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Shader::DescribeVertices();

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void Renderer::Draw(const DrawList& list, int width, int height, TimeSpan patience)
{
    textures.BeginFrame(static_cast<float>(width) / list.View().Size().x, patience);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    hasTriangles = !list.Indices().empty();

    const bool isHurried = patience != TimeSpan::max();
    if (isHurried)
        CompileCovering(list.Batches());
    for (const DrawBatch& batch : list.Batches())
        DrawBatchIn(list.View(), batch, ShaderFor(batch.shading, isHurried));
}

void Renderer::Warm()
{
    textures.Warm();

    // A driver finishes a shader only when it draws with it, so one triangle is drawn out of sight.
    const Rect farAway{{1e6f, 1e6f}, {2e6f, 2e6f}};
    for (const Shading shading : kAllShadings) {
        if (hasTriangles && !shaders.contains(shading)) {
            const Shader& shader = shaders.try_emplace(shading, shading).first->second;
            return DrawBatchIn(farAway, {.shading = shading, .indexCount = 3}, shader);
        }
    }
}

const Shader* Renderer::CompiledFor(Shading shading) const
{
    // In the order of the shadings, the cheaper of two that cover the same comes first.
    for (const auto& [compiled, shader] : shaders) {
        if (Covering(compiled, shading) == compiled)
            return &shader;
    }
    return nullptr;
}

const Shader& Renderer::ShaderFor(Shading shading, bool isHurried)
{
    if (const Shader* stopgap = CompiledFor(shading); stopgap && isHurried)
        return *stopgap;
    return shaders.try_emplace(shading, shading).first->second;
}

void Renderer::CompileCovering(std::span<const DrawBatch> batches)
{
    // The driver takes far longer to compile a shader than to run it. A frame, the very first above all, is drawn
    // sooner with one that does more than its batches need, while Warm compiles their own in the frames after.
    std::optional<Shading> missing;
    for (const DrawBatch& batch : batches) {
        if (!CompiledFor(batch.shading))
            missing = Covering(missing.value_or(batch.shading), batch.shading);
    }
    if (missing)
        shaders.try_emplace(*missing, *missing);
}

void Renderer::DrawBatchIn(const Rect& view, const DrawBatch& batch, const Shader& shader)
{
    std::array<Vec2, DrawBatch::kSlots> uvScales;
    for (int slot = 0; slot < DrawBatch::kSlots; ++slot)
        uvScales[slot] = textures.Bind(slot, batch.textures[slot]);
    shader.Use(view, uvScales);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
}

} // namespace zelkor
