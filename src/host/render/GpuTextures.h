#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace zelkor {

class Texture;

/// The GL copies of the engine's textures. A copy is made when its texture is first drawn. It goes when the texture
/// does, or when memory is over budget and it has been out of sight the longest.
class GpuTextures {
public:
    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    /// Comes before the first Bind of each frame.
    void BeginFrame();
    void Bind(int unit, const std::shared_ptr<Texture>& texture);

private:
    struct Copy {
        Copy();
        Copy(const Copy&) = delete;
        ~Copy();

        unsigned name = 0;
        std::weak_ptr<Texture> source;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };

    void KeepWithinBudget();

    std::unordered_map<const Texture*, Copy> copies;
    uint64_t frame = 0;
};

} // namespace zelkor
