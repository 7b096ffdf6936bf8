/*
 * Builds one GLSL program for a Shading and feeds it. The constructor joins the version line, the
 * Shading's definitions and the shared sources, links them and ties each sampler to its texture
 * slot for good. Use then sets what changes between draws, the view and the UV scales.
 * DescribeVertices maps DrawVertex to the attribute locations in the vertex source, and needs the
 * vertex array and vertex buffer bound beforehand.
 */
#include "host/render/Shader.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

// The view holds its least corner in xy and its size in zw: in a view from x = 100 that is 200
// wide, x = 150 lands at 50 / 200 * 2 - 1 = -0.5. The colour leaves premultiplied. An inStyle.z of
// 1 takes its alpha to 0 but keeps its rgb, so under the renderer's blending it adds light instead
// of covering. The gaps in clipGaps are negative outside the clip rectangle.
constexpr const char* kVertexSource = R"(
uniform vec4 view;
uniform vec2 uvScales[4];
layout(location = 0) in vec4 inPlace;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inDetail;
layout(location = 3) in vec4 inShape;
layout(location = 4) in vec4 inClip;
layout(location = 5) in vec4 inStyle;
out vec2 uv;
out vec4 color;
out vec4 detail;
out vec4 clipGaps;
flat out vec4 shape;
flat out vec2 style;

void main()
{
    gl_Position = vec4((inPlace.xy - view.xy) / view.zw * 2.0 - 1.0, 0.0, 1.0);
    uv = inPlace.zw * uvScales[min(int(inStyle.x), 3)];
    color = vec4(inColor.rgb, 1.0 - inStyle.z) * inColor.a;
    detail = inDetail;
    clipGaps = vec4(inPlace.xy - inClip.xy, inClip.zw - inPlace.xy);
    shape = inShape;
    style = vec2(inStyle.x, inStyle.y / 255.0);
}
)";

// RoundedCoverage measures the distance to a box with half size shape.xy and corner radius
// shape.z. For half size (50, 20) and radius 5, the point (50, 0) gives corner (5, -15) and
// distance 5 + 0 - 5 = 0, so coverage is one half on the edge. A positive shape.w keeps only a
// band that deep inside the edge, and a shape.x of 0 turns rounding off. FLAT and PICTURE skip
// rounding, clipping and greying, so their batches must need none of these.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture0, picture1, picture2, glyphs;
in vec2 uv;
in vec4 color;
in vec4 detail;
in vec4 clipGaps;
flat in vec4 shape;
flat in vec2 style;
out vec4 result;

// Of the two nearest mipmap levels, take the sharper.
const float kBias = -0.5;

float RoundedCoverage()
{
    vec2 corner = abs(detail.xy) - shape.xy + shape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
    outside = shape.w > 0.0 ? max(outside, -outside - shape.w) : outside;
    float ramp = length(dFdx(detail.xy)) + detail.w;
    return shape.x > 0.0 ? smoothstep(-0.7, 0.7, -outside / max(ramp, 1e-4)) : 1.0;
}

float GlyphCoverage()
{
    float ramp = length(dFdx(uv)) * shape.w + detail.w;
    return smoothstep(-0.65, 0.65, (texture(glyphs, uv).r - detail.z) / max(ramp, 1e-4));
}

void main()
{
#if defined(FLAT)
    result = color;
#elif defined(PICTURE)
    result = color * texture(picture0, uv, kBias);
#else
    float coverage = RoundedCoverage();
    vec4 texel = vec4(1.0);
#if GLYPHS
    coverage = mix(coverage, GlyphCoverage(), style.x == 3.0);
#endif
#if PICTURES > 0
    texel = mix(texel, texture(picture0, uv, kBias), bvec4(style.x == 0.0));
#endif
#if PICTURES > 1
    texel = mix(texel, texture(picture1, uv, kBias), bvec4(style.x == 1.0));
    texel = mix(texel, texture(picture2, uv, kBias), bvec4(style.x == 2.0));
#endif
    vec2 gaps = min(clipGaps.xy, clipGaps.zw);
    result = color * texel * (coverage * step(0.0, min(gaps.x, gaps.y)));
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), style.y);
#endif
}
)";

// A name's index is its slot, and the fragment source compares style.x with the same numbers, so
// the order must match on both sides.
constexpr const char* kSamplers[] = {"picture0", "picture1", "picture2", "glyphs"};
static_assert(std::size(kSamplers) == DrawBatch::kSlots && DrawBatch::kGlyphSlot == 3);

// GLSL ES rejects an #if on an undefined name, so the variants that reach those tests define both
// names, if only as 0. FLAT and PICTURE never reach them.
const char* Definition(Shading shading)
{
    switch (shading) {
    case Shading::Flat: return "#define FLAT\n";
    case Shading::Shapes: return "#define GLYPHS 0\n#define PICTURES 0\n";
    case Shading::Text: return "#define GLYPHS 1\n#define PICTURES 0\n";
    case Shading::Picture: return "#define PICTURE\n";
    case Shading::OnePicture: return "#define GLYPHS 1\n#define PICTURES 1\n";
    default: return "#define GLYPHS 1\n#define PICTURES 3\n";
    }
}

void Attach(GLuint program, GLenum stage, Shading shading, const char* source)
{
    // The version line has to come first in the joined source, ahead of the definitions.
    const char* pieces[] = {"#version 300 es\n", Definition(shading), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion. It lives on while attached, and goes with the program.
    glDeleteShader(shader);
}

} // namespace

Shader::Shader(Shading shading) : program(glCreateProgram())
{
    Attach(program, GL_VERTEX_SHADER, shading, kVertexSource);
    Attach(program, GL_FRAGMENT_SHADER, shading, kFragmentSource);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char reason[1024] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw Error("The graphics driver refuses the shader: {}", reason);
    }

    // glUniform1i writes to the current program, so this comes first. A variant without some
    // sampler gets location -1, which GL ignores.
    glUseProgram(program);
    viewLocation = glGetUniformLocation(program, "view");
    uvScalesLocation = glGetUniformLocation(program, "uvScales");
    for (int slot = 0; slot < DrawBatch::kSlots; ++slot)
        glUniform1i(glGetUniformLocation(program, kSamplers[slot]), slot);
}

Shader::~Shader()
{
    glDeleteProgram(program);
}

void Shader::Use(const Rect& view, const std::array<Vec2, DrawBatch::kSlots>& uvScales) const
{
    glUseProgram(program);
    glUniform4f(viewLocation, view.min.x, view.min.y, view.Size().x, view.Size().y);
    glUniform2fv(uvScalesLocation, DrawBatch::kSlots, &uvScales[0].x);
}

void Shader::DescribeVertices()
{
    GLuint location = 0;
    // Each attribute takes four values starting at the named member, so the members that follow it
    // in DrawVertex must keep their order and type. The calls below run in the order of locations
    // 0 to 5. Nothing is normalized: a byte of 255 arrives as 255.0, hence the division in the
    // vertex source.
    const auto describe = [&](size_t offset, GLenum type) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, 4, type, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<void*>(offset));
    };
    describe(offsetof(DrawVertex, position), GL_FLOAT);
    describe(offsetof(DrawVertex, color), GL_FLOAT);
    describe(offsetof(DrawVertex, fromCenter), GL_FLOAT);
    describe(offsetof(DrawVertex, halfSize), GL_FLOAT);
    describe(offsetof(DrawVertex, clip), GL_SHORT);
    describe(offsetof(DrawVertex, slot), GL_UNSIGNED_BYTE);
}

} // namespace zelkor
