/*
 * Turns a seed into a repeatable run of whole numbers and scales them to ranges. SetSeed fills and
 * mixes a table of 55 cells, and each Draw then replaces one cell with the difference of two. Both
 * constructors seed, so a draw never meets an unfilled table. An extra or missing draw shifts the
 * results that follow.
 */
#include "core/math/DefaultRNG.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

#include "core/math/MurmurHash2.h"
#include "engine/base/Error.h"

namespace zelkor {
namespace {

constexpr int kBig = std::numeric_limits<int>::max();
constexpr int kSeedBase = 161803398;
constexpr std::size_t kLag = 21;
constexpr std::size_t kMixingOffset = 30;
constexpr int kMixingRounds = 4;

/// Large seeds overflow here, and the wrapped values are part of the sequence.
int WrappingDifference(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

int Lifted(int value)
{
    return value < 0 ? value + kBig : value;
}

} // namespace

DefaultRNG DefaultRNG::FromSeed(std::string_view text)
{
    return DefaultRNG(MurmurHash2::GetInt(text));
}

int DefaultRNG::IntRange(int min, int max)
{
    const int end = WrappingDifference(max, -1);
    if (min > end)
        throw Error("No random number lies between {} and {}", min, max);

    const std::int64_t range = std::int64_t{end} - min;
    // The added one made the upper bound exclusive, so a max one below min leaves a range of 0 and
    // gives min. A range above kBig takes two draws instead of one.
    const double sample = range <= kBig ? Sample() : WideSample();
    return static_cast<int>(min + static_cast<std::int64_t>(sample * static_cast<double>(range)));
}

float DefaultRNG::FloatRange(float min, float max)
{
    return (max - min) * FloatRandom() + min;
}

float DefaultRNG::FloatRandom()
{
    return static_cast<float>(Sample());
}

void DefaultRNG::SetSeed(int seed)
{
    // The least int has no positive counterpart, so abs would overflow on it.
    int previous = kSeedBase - (seed == std::numeric_limits<int>::min() ? kBig : std::abs(seed));
    int next = 1;
    cells[kCells] = previous;
    for (std::size_t i = 1; i < kCells; ++i) {
        // 21 and 55 share no factor, so the steps reach each cell from 1 to 54 once: 21, 42, 8 and
        // so on.
        int& cell = cells[kLag * i % kCells];
        cell = next;
        next = Lifted(WrappingDifference(previous, next));
        previous = cell;
    }

    for (int round = 0; round < kMixingRounds; ++round) {
        for (std::size_t i = 1; i <= kCells; ++i)
            cells[i] = Lifted(WrappingDifference(cells[i], cells[1 + (i + kMixingOffset) % kCells]));
    }
    drawIndex = 0;
    lagIndex = kLag;
}

void DefaultRNG::SetSeed(std::string_view text)
{
    SetSeed(MurmurHash2::GetInt(text));
}

int DefaultRNG::RefreshSeed()
{
    const int seed = static_cast<int>(std::random_device()());
    SetSeed(seed);
    return seed;
}

int DefaultRNG::Draw()
{
    // Both indexes run from 1 to 55 and wrap to 1. Cell 0 stays unused.
    drawIndex = drawIndex % kCells + 1;
    lagIndex = lagIndex % kCells + 1;
    const int value = WrappingDifference(cells[drawIndex], cells[lagIndex]);
    return cells[drawIndex] = value == kBig ? kBig - 1 : Lifted(value);
}

double DefaultRNG::Sample()
{
    return Draw() * (1.0 / kBig);
}

double DefaultRNG::WideSample()
{
    const double magnitude = Draw();
    const double value = Draw() % 2 == 0 ? -magnitude : magnitude;
    return (value + (kBig - 1)) / (2.0 * kBig - 1);
}

} // namespace zelkor
