/*
 * Checks that a map iterates in the order its keys were added and throws for what it lacks.
 */
#include "core/values/OrderedMap.h"

#include <gmock/gmock.h>

namespace zelkor {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsTheOrderOfAddingThroughChangesAndErasing)
{
    TextMap<int> map = {{"m", 1}, {"z", 2}, {"a", 3}};
    map["m"] += 10;
    EXPECT_TRUE(map.erase("z"));
    EXPECT_FALSE(map.erase("z"));
    map["b"] = 4;

    // "m" keeps its place with 1 + 10, and "b" goes to the end, not into the gap "z" left.
    EXPECT_THAT(map, ElementsAre(Pair("m", 11), Pair("a", 3), Pair("b", 4)));
    EXPECT_EQ(map.at("a"), 3);
    EXPECT_EQ(map.ValueOr("b", -1), 4);
    EXPECT_EQ(map.ValueOr("z", -1), -1);
}

TEST(OrderedMap, WhatIsAbsentIsAnError)
{
    const OrderedMap<int, int> map;
    EXPECT_THROW(map.at(1), Error);
    EXPECT_THROW(map.front(), Error);
}

} // namespace zelkor
