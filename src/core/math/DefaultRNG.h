#pragma once

#include <array>
#include <cstddef>

#include "core/math/IRNG.h"

namespace zelkor {

/// Knuth's subtractive generator. Saved profiles keep only counts and rebuild the order of a player's avatars and
/// puzzle pieces from a seed, so its sequences must never change, not by a bit.
class DefaultRNG final : public IRNG {
public:
    DefaultRNG() { RefreshSeed(); }

    static DefaultRNG FromSeed(int seed) { return DefaultRNG(seed); }
    static DefaultRNG FromSeed(std::string_view text);

    int IntRange(int min, int max) override;
    float FloatRange(float min, float max) override;
    float FloatRandom() override;

    void SetSeed(int seed) override;
    void SetSeed(std::string_view text) override;
    int RefreshSeed() override;

private:
    static constexpr std::size_t kCells = 55;

    explicit DefaultRNG(int seed) { SetSeed(seed); }

    int Draw();
    double Sample();
    double WideSample();

    /// Counted from 1.
    std::array<int, kCells + 1> cells{};
    std::size_t drawIndex = 0;
    std::size_t lagIndex = 0;
};

} // namespace zelkor
