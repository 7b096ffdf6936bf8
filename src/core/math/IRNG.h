#pragma once

#include <string_view>

namespace zelkor {

/// A source of random numbers that can be restarted from a seed.
class IRNG {
public:
    virtual ~IRNG() = default;

    /// Both bounds are inclusive. `max` may be one below `min`, which gives `min`; anything lower is an error.
    virtual int IntRange(int min, int max) = 0;
    virtual float FloatRange(float min, float max) = 0;
    /// In [0, 1].
    virtual float FloatRandom() = 0;

    virtual void SetSeed(int seed) = 0;
    virtual void SetSeed(std::string_view text) = 0;
    /// Restarts from an unpredictable seed and returns it.
    virtual int RefreshSeed() = 0;
};

} // namespace zelkor
