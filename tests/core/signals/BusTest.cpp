/*
 * Checks an event bus whose listeners hear either every event or one class, and the Stats
 * functions for sending events later. Handlers append to heard, so one string shows who was called
 * and in what order. Deferred events arrive when DelayedCall::Tick runs.
 */
#include "core/signals/Bus.h"

#include "core/stats/Stats.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

struct Move : StatEvent {
    std::string_view GetName() const override { return "move"; }
};

// Derives from Move to show that a listener for Move does not hear its subclasses.
struct BestMove : Move {
    std::string_view GetName() const override { return "best"; }
};

struct BusTest : GameTest, Object {
    void WhenAny(const StatEvent& event) { heard += std::string(event.GetName()) + ' '; }
    void WhenMove(const Move&) { heard += "typed "; }

    Bus<StatEvent> bus;
    std::string heard;
};

TEST_F(BusTest, ATypedListenerHearsItsExactClassInOrderWithTheOthers)
{
    bus.Add(this, &BusTest::WhenAny);
    bus.OnceFirst<Move>(this, &BusTest::WhenMove);
    bus.Add<StatEvent>(this, [&](const StatEvent&) { heard += "never "; });
    // The object's real class counts, not the template argument: BestMove reaches WhenAny alone.
    // The next event is a Move, so the once-listener placed first says "typed" before "move", and
    // is spent by the third.
    bus.Fire<Move>(BestMove());
    bus.Fire<StatEvent>(Move());
    bus.Fire(Move());
    EXPECT_EQ(heard, "best typed move move ");
}

TEST_F(BusTest, AHandlerIsOneListenerWhateverClassItWasAddedFor)
{
    // Kept in a variable because removing a lambda needs the same handler it was added with.
    const Handler<const Move&> closure(this, [](const Move&) {});
    bus.Add(this, &BusTest::WhenAny);
    // WhenAny already listens to everything, so this adds nothing, and RemoveAll<Move> below takes
    // WhenMove but leaves WhenAny.
    bus.Add<Move>(this, &BusTest::WhenAny);
    bus.Add<Move>(this, &BusTest::WhenMove);
    bus.RemoveAll<Move>();
    bus.Add<Move>(closure);
    bus.Fire(Move());
    EXPECT_EQ(heard, "move ");

    // Removal finds the handler whatever class is named.
    bus.Remove<BestMove>(this, &BusTest::WhenAny);
    bus.Remove<Move>(closure);
    EXPECT_FALSE(bus.HasListeners());
}

TEST_F(BusTest, WithoutABaseClassAnyValueIsAnEvent)
{
    Bus<> anything;
    anything.Add<std::string>(this, [&](const std::string& text) { heard += text; });
    anything.SafeFire(std::string("x"));
    // Equal events are not merged: both arrive on the tick.
    anything.SafeFire(std::string("x"));
    anything.Fire(Move());
    DelayedCall::Tick();
    EXPECT_EQ(heard, "xx");
}

TEST_F(BusTest, AnEventSentLaterTwiceArrivesOnceAtTheLaterTime)
{
    Stats::Add(this, &BusTest::WhenAny);
    auto event = std::make_shared<Move>();
    Stats::SendLater(event);
    // The same object again, so its time moves from the next tick to two seconds; the separate
    // BestMove is unaffected.
    Stats::SendLater(std::move(event), 2);
    Stats::SendLater(BestMove());
    for (const char* expected : {"best ", "best move ", "best move "}) {
        host.clock.now += 1s;
        DelayedCall::Tick();
        EXPECT_EQ(heard, expected);
    }
}

} // namespace
} // namespace zelkor
