#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "engine/base/Math.h"

namespace zelkor {

/// The monkey's own chance, apart from the game's. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(int seed) : generator(std::uint32_t(seed)) {}

    /// Both bounds are inclusive.
    int Between(int min, int max) { return min + int(generator() % std::uint32_t(max - min + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    /// The list must not be empty.
    template <class List>
    const auto& Pick(const List& list)
    {
        return *std::next(std::begin(list), Between(0, int(std::size(list)) - 1));
    }

    Vec2 PointIn(const Rect& area) { return glm::mix(area.min, area.max, Vec2{Share(), Share()}); }

private:
    float Share() { return float(Between(0, 1000)) / 1000; }

    std::mt19937 generator;
};

} // namespace zelkor
