/*
 * Checks when two handlers count as equal, and that a handler falls silent when its owner dies,
 * whether it wraps a method, a function or a closure.
 */
#include "engine/base/Handler.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

struct Tally : Object {
    void Add(int amount) { total += amount; }
    void Take(int amount) { total -= amount; }
    int total = 0;
};

void Ignore(int) {}

// Made during this file's static start-up, which may come before the engine's own.
const bool wasMadeWithOwner = bool(Handler<int>(&Ignore));

TEST(Handler, IsEqualByOwnerAndFunctionWhileAClosureEqualsOnlyItsCopies)
{
    Tally a, b;
    using H = Handler<int>;
    EXPECT_EQ(H(&a, &Tally::Add), H(&a, &Tally::Add));
    EXPECT_NE(H(&a, &Tally::Add), H(&b, &Tally::Add));
    EXPECT_NE(H(&a, &Tally::Add), H(&a, &Tally::Take));
    EXPECT_EQ(H(&Ignore), H(&Ignore));

    const auto closure = [](int) {};
    const H first(&a, closure);
    // The same closure wrapped twice gives two different handlers, so code that must find a
    // handler again has to keep a copy of the first.
    EXPECT_NE(first, H(&a, closure));
    EXPECT_EQ(first, H(first));
}

TEST(Handler, NeverRunsOnceItsOwnerIsGone)
{
    auto owner = std::make_unique<Tally>();
    const Handle<Tally> handle(*owner);
    int calls = 0;
    const Handler<int> handler(owner.get(), [&](int) { ++calls; });
    handler(1);
    owner.reset();
    // This call must do nothing, which leaves the count at 1. A Handle to the same dead owner
    // throws instead when it is reached through.
    handler(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handler);
    EXPECT_THROW(handle->Add(1), Error);
}

TEST(Handler, OfAFunctionHasItsOwnerEvenWhenMadeBeforeMain)
{
    // False would mean that a plain function's owner did not yet exist during static start-up.
    EXPECT_TRUE(wasMadeWithOwner);
}

} // namespace
} // namespace zelkor
