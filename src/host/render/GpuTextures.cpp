#include "host/render/GpuTextures.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"

namespace zelkor {
namespace {

constexpr size_t kBudgetBytes = 64 << 20;
/// The margins in an atlas keep sprites apart down to this level.
constexpr int kLastMipmapLevel = 3;

void SetSampling(GLint minifying, GLint wrapping)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

/// The mean of each channel of two pixels.
uint32_t Mean(uint32_t a, uint32_t b)
{
    return (a | b) - ((a ^ b) >> 1 & 0x7F7F7F7F);
}

/// Done here because a software driver would first have to compile shaders for it.
Bitmap Halved(const Bitmap& full)
{
    Bitmap half{full.width / 2, full.height / 2};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    uint32_t* target = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const uint32_t* upper = &full.pixels[2 * y * full.width];
        const uint32_t* lower = upper + full.width;
        for (int x = 0; x < 2 * half.width; x += 2)
            *target++ = Mean(Mean(upper[x], upper[x + 1]), Mean(lower[x], lower[x + 1]));
    }
    return half;
}

size_t UploadPicture(const Texture& texture)
{
    auto bitmap = texture.Decode();
    if (!bitmap) {
        Log::Error("A picture of {}x{} pixels does not decode", texture.Width(), texture.Height());
        bitmap = Bitmap{1, 1, {0}};
    }
    // One level a sample costs a software driver half of what blending two does.
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    size_t bytes = 0;
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap->width, bitmap->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap->pixels.data());
        bytes += bitmap->pixels.size() * sizeof(uint32_t);
        if (level == kLastMipmapLevel || std::min(bitmap->width, bitmap->height) == 1) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
            return bytes;
        }
        bitmap = Halved(*bitmap);
    }
}

size_t UploadGlyphPage(Texture& page)
{
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.Width(), page.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 page.Field().data());
    page.TakeChangedRows();
    return page.Field().size();
}

void UploadChangedRows(Texture& page)
{
    const auto [first, end] = page.TakeChangedRows();
    if (first < end)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, page.Width(), end - first, GL_RED, GL_UNSIGNED_BYTE,
                        &page.Field()[first * page.Width()]);
}

} // namespace

GpuTextures::Copy::Copy()
{
    glGenTextures(1, &name);
}

GpuTextures::Copy::~Copy()
{
    glDeleteTextures(1, &name);
}

void GpuTextures::BeginFrame()
{
    std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    KeepWithinBudget();
    ++frame;
}

void GpuTextures::Bind(int unit, const std::shared_ptr<Texture>& texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }

    const auto [entry, isNew] = copies.try_emplace(texture.get());
    Copy& copy = entry->second;
    copy.lastFrame = frame;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) {
        copy.source = texture;
        copy.bytes = texture->IsGlyphPage() ? UploadGlyphPage(*texture) : UploadPicture(*texture);
    } else {
        UploadChangedRows(*texture);
    }
}

void GpuTextures::KeepWithinBudget()
{
    size_t total = 0;
    for (const auto& [texture, copy] : copies)
        total += copy.bytes;

    while (total > kBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(copies, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame)
            return;
        total -= oldest->second.bytes;
        copies.erase(oldest);
    }
}

} // namespace zelkor
