/*
 * Checks the scheduler that runs handlers once or repeatedly when Tick is called. PassAfter moves
 * the fake clock, runs one pass and returns the letters of the handlers that ran, so each line
 * reads as a step in time.
 */
#include "core/time/DelayedCall.h"

#include <thread>

#include "support/GameTest.h"

namespace zelkor {
namespace {

struct DelayedCallTest : GameTest, Object {
    std::string PassAfter(TimeSpan span = {})
    {
        host.clock.now += span;
        DelayedCall::Tick();
        return std::exchange(ran, {});
    }

    std::string ran;
    // Members, so that the same handler can be requested again, replaced or removed.
    const Handler<> a{this, [this] { ran += 'a'; }};
    const Handler<> b{this, [this] { ran += 'b'; }};
};

TEST_F(DelayedCallTest, TheLastRequestForAHandlerWinsAndItKeepsItsPlace)
{
    DelayedCall::Every(a, 1s);
    DelayedCall::Once(b, 2s);
    // Replaces the repeating request but keeps its place: in the late pass a runs before b,
    // although b was due a second earlier.
    DelayedCall::Once(a, 3s);
    EXPECT_EQ(PassAfter(1999ms), "");
    EXPECT_EQ(PassAfter(5s), "ab");
    EXPECT_EQ(PassAfter(5s), "");
}

TEST_F(DelayedCallTest, ACancelledCallStaysUntilThePassAndCanBeRevived)
{
    EXPECT_FALSE(DelayedCall::Remove(a));
    DelayedCall::Once(a);
    DelayedCall::Once(b);
    EXPECT_TRUE(DelayedCall::Remove(a));
    // Still true, as the cancelled entry stays until a pass clears it. After that pass, removing b
    // gives false.
    EXPECT_TRUE(DelayedCall::Remove(a));
    DelayedCall::Remove(b);
    DelayedCall::Once(a);
    EXPECT_EQ(PassAfter(), "a");
    EXPECT_FALSE(DelayedCall::Remove(b));
}

TEST_F(DelayedCallTest, AStallIsNotCaughtUp)
{
    DelayedCall::Every(a, 1s);
    DelayedCall::Every(b);
    // Five missed seconds give one call, and the next is due one second after this pass.
    EXPECT_EQ(PassAfter(5s), "ab");
    EXPECT_EQ(PassAfter(999ms), "b");
    EXPECT_EQ(PassAfter(1ms), "ab");
}

TEST_F(DelayedCallTest, AClockThatIsPutBackDelaysNothing)
{
    DelayedCall::Every(a, 1s);
    EXPECT_EQ(PassAfter(400ms), "");
    // 400 ms of the second had passed, so a still has 600 ms to go whatever the clock now says. Of
    // b's 700 ms, 100 remain once a has run.
    host.clock.now += -24h;
    DelayedCall::Once(b, 700ms);
    EXPECT_EQ(PassAfter(599ms), "");
    EXPECT_EQ(PassAfter(1ms), "a");
    EXPECT_EQ(PassAfter(-24h), "");
    EXPECT_EQ(PassAfter(100ms), "b");
}

TEST_F(DelayedCallTest, WhatAHandlerChangesCountsFromTheNextPass)
{
    DelayedCall::Once(this, [this] {
        DelayedCall::Remove(a);
        DelayedCall::Once(b);
    });
    DelayedCall::Every(a);
    // The pass runs what it began with: a still runs although just removed, and b waits for the
    // next one.
    EXPECT_EQ(PassAfter(), "a");
    EXPECT_EQ(PassAfter(), "b");
}

TEST_F(DelayedCallTest, AnErrorEndsThePassAndLeavesTheLockFree)
{
    DelayedCall::Once(this, [] { throw Error("broken"); });
    DelayedCall::Once(a);
    DelayedCall::Every(b);
    EXPECT_THROW(DelayedCall::Tick(), Error);
    // The one-time call behind the failure is gone, while the repeating one carries on.
    EXPECT_EQ(PassAfter(), "b");

    // A lock still held after the error would block this thread, and the join with it.
    std::thread([this] { DelayedCall::Once(a); }).join();
    EXPECT_EQ(PassAfter(), "ba");
}

} // namespace
} // namespace zelkor
