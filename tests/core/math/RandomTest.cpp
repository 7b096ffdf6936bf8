/*
 * Pins the random generator, the hash and the weighted list to fixed numbers, so that a change in
 * any result shows up. Most tests seed a generator and compare its draws exactly, which also makes
 * the number of draws each call takes part of the contract.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/math/DefaultRNG.h"
#include "core/math/MurmurHash2.h"
#include "core/math/WeightList.h"
#include "core/utils/ListExtensions.h"
#include "engine/base/Error.h"

namespace zelkor {
namespace {

/// The first three draws and the two hundredth.
std::vector<int> Fingerprint(DefaultRNG generator)
{
    // The generator comes by value, so the caller's sequence does not advance.
    std::vector<int> draws(200);
    for (int& draw : draws)
        draw = generator.IntRange(0, 999'999);
    return {draws[0], draws[1], draws[2], draws.back()};
}

// Saved profiles rely on these numbers. They come from a separate model of the algorithm.
TEST(Random, SeededSequencesNeverChange)
{
    EXPECT_EQ(Fingerprint(DefaultRNG::FromSeed("")), (std::vector{726243, 817325, 768022, 972887}));
    EXPECT_EQ(Fingerprint(DefaultRNG::FromSeed(-42)), (std::vector{668106, 140907, 125518, 888000}));
    EXPECT_EQ(Fingerprint(DefaultRNG::FromSeed("abc")), (std::vector{279624, 749829, 815011, 789614}));
    // INT_MIN has no positive counterpart in an int, yet it must be accepted; it shares the
    // sequence of INT_MAX.
    EXPECT_EQ(Fingerprint(DefaultRNG::FromSeed(INT_MIN)), Fingerprint(DefaultRNG::FromSeed(INT_MAX)));
    EXPECT_EQ(DefaultRNG::FromSeed(42).IntRange(INT_MIN, INT_MAX - 1), 1434747709);

    auto generator = DefaultRNG::FromSeed(42);
    // Seed 42 runs the same sequence as -42, whose first draw in a million was 668106.
    EXPECT_EQ(generator.FloatRandom(), 0.66810646591f);
    // The second sample is about 0.1409, and -5 + 10 × 0.1409 is -3.591.
    EXPECT_FLOAT_EQ(generator.FloatRange(-5, 5), -3.590927f);

    // Reseeding starts over, so the two draws above do not affect the shuffle.
    generator.SetSeed("abc");
    EXPECT_EQ(ListExtensions::NewShuffle(std::vector{1, 2, 3, 4, 5, 6}, generator), (std::vector{2, 5, 6, 3, 4, 1}));
}

TEST(Random, HashesNeverChange)
{
    // MurmurHash2 takes four bytes at a time: these inputs of three, four and ten bytes cover a
    // remainder alone, one full block, and blocks with a remainder.
    EXPECT_EQ(MurmurHash2::GetUint("abc"), 710393862u);
    EXPECT_EQ(MurmurHash2::GetUint("abcd"), 849303882u);
    EXPECT_EQ(MurmurHash2::GetUint("кeys_42é"), 1834805385u);
}

TEST(Random, ANarrowRangeStillTakesItsDrawAndABadOneTakesNone)
{
    auto generator = DefaultRNG::FromSeed(42);
    // A refused range takes no draw, while the two fixed results below take one each. The last
    // call therefore gets the third draw of the seed, 125518.
    EXPECT_THROW(generator.IntRange(2, 0), Error);
    EXPECT_THROW(generator.IntRange(0, INT_MAX), Error);
    EXPECT_EQ(generator.IntRange(3, 3), 3);
    // An upper bound one below the lower is still accepted and gives the lower; two below throws.
    EXPECT_EQ(generator.IntRange(1, 0), 1);
    EXPECT_EQ(generator.IntRange(0, 999'999), 125518);
}

TEST(Random, WeightedPicksFollowTheRunningSumAndLeaveZeroWeightsForLast)
{
    // Seed 42 samples 0.668, 0.141 and 0.126.
    WeightList<char> list;
    list.Add('a', 0).Add('b', 2).Add('c', 0).Add('d', 8);
    auto generator = DefaultRNG::FromSeed(42);
    // The total is 10, with b covering 0 to 2 and d 2 to 10. The samples land at 6.68, 1.41 and
    // 1.26: d, b, b.
    EXPECT_EQ(list.GetRandomDuplicatedList(3, generator), (std::vector{'d', 'b', 'b'}));

    EXPECT_TRUE(list.Remove('c'));
    EXPECT_FALSE(list.Remove('c'));
    generator.SetSeed(42);
    // Ten are asked for but three exist. Without d the total is 2, so 0.141 lands at 0.28 on b,
    // and the weightless a comes last.
    EXPECT_EQ(list.GetRandomUniqueList(10, generator), (std::vector{'d', 'b', 'a'}));
    // The unique draw leaves the list itself whole; each pair is a weight and its element.
    EXPECT_EQ(list.ToString(), "totalWeight: 10, 0:a, 2:b, 8:d");

    generator.SetSeed(42);
    EXPECT_EQ(WeightList<int>().Add(1, 0).Add(2, 0).GetRandomElement(generator), 1);
}

TEST(Random, DrawingFromNothingIsAnError)
{
    EXPECT_THROW(WeightList<int>().GetRandomElement(), Error);
    EXPECT_THROW(WeightList<int>().Add(1, -5).GetRandomElement(), Error);
    EXPECT_THROW(WeightList<int>().RemoveAt(-1), std::out_of_range);
}

} // namespace
} // namespace zelkor
