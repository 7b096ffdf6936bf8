#pragma once

#include <vector>

#include "core/math/IRNG.h"

namespace zelkor {

/// Chance for the whole game. Each operation draws from the generator that it is given, or else from the shared one.
class RNG {
public:
    /// The shared generator, which starts from an unpredictable seed.
    static IRNG& GetGenerator();

    /// Both bounds are inclusive.
    static int IntRange(int min, int max, IRNG& generator = GetGenerator()) { return generator.IntRange(min, max); }

    static float FloatRange(float min, float max, IRNG& generator = GetGenerator())
    {
        return generator.FloatRange(min, max);
    }

    static float FloatRandom(IRNG& generator = GetGenerator()) { return generator.FloatRandom(); }

    static bool TryLuck(float probability, IRNG& generator = GetGenerator())
    {
        return generator.FloatRandom() < probability;
    }

    /// 1 or -1.
    static int MinisPlus(IRNG& generator = GetGenerator()) { return TryLuck(0.5f, generator) ? 1 : -1; }

    /// A position in a list of that size. An empty list gives 0, and still takes its draw.
    static std::size_t Index(std::size_t count, IRNG& generator = GetGenerator())
    {
        return static_cast<std::size_t>(generator.IntRange(0, static_cast<int>(count) - 1));
    }

    /// An empty list gives T's empty value, without a draw.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, IRNG& generator = GetGenerator())
    {
        return list.empty() ? T{} : list.at(Index(list.size(), generator));
    }
};

} // namespace zelkor
