/*
 * Keeps the GPU's copies of the engine's textures within a budget of memory. BeginFrame drops what
 * is dead or over budget and sets the time that decoding may take; Bind then makes missing copies
 * as they are drawn, or shows a blank when that time is spent. Between frames, Warm decodes large
 * atlas pages on another thread, one at a time, and uploads them on this one, where the GL context
 * is current.
 */
#include "host/render/GpuTextures.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/graphics/Atlases.h"
#include "engine/graphics/Texture.h"

namespace zelkor {
namespace {

/// Large pictures have a pixel for each unit or more, so up to about this scale half of that fills the window's.
constexpr float kLargestReducedScale = 0.57f;
constexpr size_t kReducedBudget = 64 << 20;
constexpr size_t kFullBudget = 128 << 20;
/// The rest is left to what is being shown.
constexpr float kWarmedShareOfBudget = 0.85f;
/// A smaller page decodes within a frame.
constexpr int kLeastWarmedArea = 640 * 640;

int AreaOf(const std::shared_ptr<Texture>& texture)
{
    return texture->Width() * texture->Height();
}

void SetSampling(GLint minifying, GLint wrapping)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

/// Like any other picture it has several levels, and sides that are no power of two.
Mipmaps Transparent()
{
    return {{{6, 6, std::vector<uint32_t>(6 * 6)}, {3, 3, std::vector<uint32_t>(3 * 3)}}};
}

void UploadChangedRows(Texture& page)
{
    // The range is half-open, and an unchanged page gives an empty one. The page's texture must
    // already be bound.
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

void GpuTextures::Copy::Upload(const Mipmaps& mipmaps, bool repeats)
{
    const auto& levels = mipmaps.levels;
    glBindTexture(GL_TEXTURE_2D, name);
    // One level a sample costs a software driver half of what blending two does.
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // This storage cannot be resized, so a Copy takes Upload once. There must be at least one
    // level, which TakeMipmaps sees to.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
    for (int index = 0; const Bitmap& level : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, index++, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
        bytes += level.pixels.size() * sizeof(uint32_t);
    }
    filled = mipmaps.filled;
}

void GpuTextures::Copy::UploadGlyphs(Texture& page)
{
    glBindTexture(GL_TEXTURE_2D, name);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Rows are single bytes without padding. With the default alignment of 4, a width that is no
    // multiple of 4 would be read askew. The setting stays on for UploadChangedRows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.Width(), page.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 page.Field().data());
    // The whole page has just been sent, so the pending rows are taken and dropped.
    page.TakeChangedRows();
    bytes = page.Field().size();
}

GpuTextures::GpuTextures() : coldPages(AllAtlasPages())
{
    blankPicture.Upload(Transparent(), false);
    blankGlyphs.UploadGlyphs(*Texture::GlyphPage(2));
    std::erase_if(coldPages, [](const auto& page) { return AreaOf(page) < kLeastWarmedArea; });
    // Smallest first, because Warm takes from the back and so begins with the largest.
    std::ranges::sort(coldPages, {}, AreaOf);
}

void GpuTextures::BeginFrame(float pixelsPerUnit, TimeSpan patience)
{
    // There is no way back, or dragging the window's edge would decode everything over and over.
    if (detail == Mipmaps::Detail::Reduced && pixelsPerUnit > kLargestReducedScale) {
        detail = Mipmaps::Detail::Full;
        // The copies were decoded at reduced detail, and so was the page in progress, so Bind
        // makes them anew.
        copies.clear();
        warmingPage.reset();
    }
    // Must come before KeepWithinBudget, which follows the raw pointers that are the map's keys.
    // It also keeps a new texture at an old address from being given the dead one's copy.
    std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    // Runs before the frame number goes up, so "this frame" in there still means the one just
    // drawn.
    KeepWithinBudget();
    patienceLeft = patience;
    ++frame;
}

Vec2 GpuTextures::Bind(int slot, const std::shared_ptr<Texture>& texture)
{
    glActiveTexture(GL_TEXTURE0 + slot);
    const auto known = copies.find(texture.get());
    // Just loose pictures wait for a later frame; glyph and atlas pages are made at once whatever
    // the time. The check comes before the decoding, so one picture may overrun: with 6 ms left, a
    // decode of 10 ms leaves -4, and the next new picture shows blank.
    if (!texture || (known == copies.end() && texture->IsLoosePicture() && patienceLeft <= TimeSpan::zero())) {
        glBindTexture(GL_TEXTURE_2D, (slot == DrawBatch::kGlyphSlot ? blankGlyphs : blankPicture).name);
        return Vec2(1);
    }

    Copy& copy = known == copies.end() ? MakeCopy(texture) : known->second;
    copy.lastFrame = frame;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    UploadChangedRows(*texture);
    return copy.filled;
}

void GpuTextures::Warm()
{
    if (warmingPage) {
        // A wait of zero only asks whether the thread is done, so the frame is not held up.
        if (warmingMipmaps.wait_for(0s) != std::future_status::ready)
            return;
        // Passes a pointer of its own, because TakeMipmaps resets warmingPage and a reference to
        // that would turn null halfway through MakeCopy.
        MakeCopy(std::shared_ptr(warmingPage));
    }

    std::erase_if(coldPages, [this](const auto& page) { return copies.contains(page.get()); });
    // The list is filled only in the constructor, so clearing it ends warming for good. At full
    // detail that happens above 0.85 * 128 = 108.8 MiB.
    if (coldPages.empty() || BytesInUse() > Budget() * kWarmedShareOfBudget)
        return coldPages.clear();
    warmingPage = coldPages.back();
    warmingMipmaps = std::async(std::launch::async, Mipmaps::Of, std::cref(*warmingPage), detail);
    coldPages.pop_back();
}

GpuTextures::Copy& GpuTextures::MakeCopy(const std::shared_ptr<Texture>& texture)
{
    Copy& copy = copies[texture.get()];
    copy.source = texture;
    if (texture->IsGlyphPage()) {
        copy.UploadGlyphs(*texture);
        return copy;
    }

    const auto start = std::chrono::steady_clock::now();
    copy.Upload(TakeMipmaps(texture), texture->Repeats());
    // Rounded up, so that even a very short decode uses up some of the time.
    patienceLeft -= std::chrono::ceil<TimeSpan>(std::chrono::steady_clock::now() - start);
    return copy;
}

Mipmaps GpuTextures::TakeMipmaps(const std::shared_ptr<Texture>& picture)
{
    const bool isWarmed = picture == warmingPage;
    if (isWarmed)
        warmingPage.reset();
    // If Bind needs the page before the thread is done, get waits for that result instead of
    // decoding again. A future gives its result once, which is why warmingPage was reset first.
    Mipmaps mipmaps = isWarmed ? warmingMipmaps.get() : Mipmaps::Of(*picture, detail);
    if (!mipmaps.levels.empty())
        return mipmaps;

    Log::Error("A picture of {}x{} pixels does not decode", picture->Width(), picture->Height());
    // The blank is stored as the picture's copy, so a broken picture is not decoded again while
    // that copy lasts.
    return Transparent();
}

size_t GpuTextures::Budget() const
{
    return detail == Mipmaps::Detail::Full ? kFullBudget : kReducedBudget;
}

size_t GpuTextures::BytesInUse() const
{
    size_t total = 0;
    for (const auto& [texture, copy] : copies)
        total += copy.bytes;
    return total;
}

void GpuTextures::KeepWithinBudget()
{
    // Atlas pages go after all else that is out of sight, since bringing one back stalls a frame.
    const auto worth = [this](const auto& entry) {
        const auto& [texture, copy] = entry;
        // False sorts before true, so the least is out of sight, then not an atlas page, then the
        // longest unused. A loose picture last drawn in frame 90 goes before an atlas page from
        // frame 10.
        return std::tuple(copy.lastFrame == frame, texture->IsAtlasPage(), copy.lastFrame);
    };
    while (BytesInUse() > Budget()) {
        const auto least = std::ranges::min_element(copies, {}, worth);
        // When even the least was drawn in the last frame, all were, and the budget gives way.
        if (least->second.lastFrame == frame)
            return;
        copies.erase(least);
    }
}

} // namespace zelkor
