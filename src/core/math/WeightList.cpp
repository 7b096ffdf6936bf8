/*
 * Picks an index with a chance in proportion to its weight, by a running sum.
 */
#include "core/math/WeightList.h"

#include <cstdint>

#include "engine/base/Error.h"

namespace zelkor {

std::size_t GetRandomIndex(int total, std::span<const int> weights, IRNG& generator)
{
    // With weights 2, 0 and 3, a draw of 1 or 2 gives index 0, and 3 to 5 give index 2.
    const int drawn = generator.IntRange(1, total);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= drawn)
            return i;
    }

    const std::size_t index = RNG::Index(weights.size(), generator);
    if (index >= weights.size())
        throw Error("There is nothing to draw from an empty weighted list");
    return index;
}

} // namespace zelkor
