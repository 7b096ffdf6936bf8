#pragma once

#include <future>
#include <memory>
#include <unordered_map>

#include "engine/graphics/DrawBatch.h"
#include "engine/time/TimeSpan.h"
#include "host/render/Mipmaps.h"

namespace zelkor {

/// The GL copies of the engine's textures. A copy is made when its texture is first drawn, or warmed before that. It
/// goes when the texture does, or when memory is over budget and it has been out of sight the longest.
class GpuTextures {
public:
    GpuTextures();
    GpuTextures(const GpuTextures&) = delete;

    /// Comes before the first Bind of each frame. Once decoding has taken `patience`, further pictures are left blank
    /// for this frame. Atlas pages never are.
    void BeginFrame(float pixelsPerUnit, TimeSpan patience);
    /// Returns what the texture's UVs are to be multiplied by.
    Vec2 Bind(int slot, const std::shared_ptr<Texture>& texture);

    /// Takes a step in copying the large atlas pages, which another thread decodes, for as long as there is room.
    void Warm();

private:
    struct Copy {
        Copy();
        Copy(const Copy&) = delete;
        ~Copy();

        void Upload(const Mipmaps& mipmaps, bool repeats);
        void UploadGlyphs(Texture& page);

        unsigned name = 0;
        std::weak_ptr<Texture> source;
        Vec2 filled{1};
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };

    Copy& MakeCopy(const std::shared_ptr<Texture>& texture);
    Mipmaps TakeMipmaps(const std::shared_ptr<Texture>& picture);
    size_t Budget() const;
    size_t BytesInUse() const;
    void KeepWithinBudget();

    std::unordered_map<const Texture*, Copy> copies;
    /// For the slots that a batch leaves free. A software driver compiles the shader anew for each kind of texture.
    Copy blankPicture;
    Copy blankGlyphs;

    Mipmaps::Detail detail = Mipmaps::Detail::Reduced;
    uint64_t frame = 0;
    TimeSpan patienceLeft{};

    /// The next one last.
    std::vector<std::shared_ptr<Texture>> coldPages;
    std::shared_ptr<Texture> warmingPage;
    std::future<Mipmaps> warmingMipmaps;
};

} // namespace zelkor
