/*
 * Checks the order, tags, lifetime and deferred firing of a signal's listeners. Handlers append a
 * letter each to heard, and Fired fires once and hands back the letters, emptying the text for the
 * next check. Several tests change or destroy the signal while it is firing.
 */
#include "core/signals/Signal.h"

#include "support/GameTest.h"

namespace zelkor {
namespace {

struct SignalTest : GameTest, Object {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void C() { heard += 'c'; }

    std::string Fired()
    {
        signal->Fire();
        return std::exchange(heard, {});
    }

    // On the heap so that a handler can destroy the signal in the middle of a fire.
    std::unique_ptr<Signal<>> signal = std::make_unique<Signal<>>();
    std::string heard;
};

TEST_F(SignalTest, TheFirstAddOfAHandlerSettlesItsPlaceAndHowOftenItRuns)
{
    signal->Add(this, &SignalTest::A);
    signal->OnceFirst(this, &SignalTest::B);
    signal->Add(this, &SignalTest::C);
    // A is already a repeating listener, so this neither moves it nor makes it run once; the same
    // goes for C below. B, added as once, is gone from the second fire.
    signal->Once(this, &SignalTest::A);
    signal->AddFirst(this, &SignalTest::C);
    EXPECT_EQ(Fired(), "bac");
    EXPECT_EQ(Fired(), "ac");

    signal->Remove(this, &SignalTest::A);
    EXPECT_EQ(Fired(), "c");
}

TEST_F(SignalTest, ATaggedListenerHearsOnlyItsTag)
{
    const SignalTag red("red"), blue("blue");
    signal->Add(red, {this, &SignalTest::A});
    // The same handler under another tag is a separate listener.
    signal->Add(blue, {this, &SignalTest::A});
    signal->Add(this, &SignalTest::B);
    // B was added without a tag and A with one, so neither of these removals matches anything.
    signal->Remove({this, &SignalTest::B}, red);
    signal->Remove(this, &SignalTest::A);
    EXPECT_EQ(Fired(), "b");

    // An untagged listener hears tagged fires too: red gives "ab", red without its listeners "b",
    // and blue "ab".
    signal->Fire(red);
    signal->RemoveAll(red);
    signal->Fire(red);
    signal->Fire(blue);
    EXPECT_EQ(heard, "abbab");
}

TEST_F(SignalTest, AFireFollowsWhatItsHandlersChange)
{
    // Each change runs between A and B. What is appended is still heard in this fire, what is put
    // in front has been passed, and removing everything, disposing or destroying ends the fire at
    // once.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { signal->Remove(this, &SignalTest::A); }, "ab"},
        {[&] { signal->Remove(this, &SignalTest::B); }, "a"},
        {[&] { signal->Add(this, &SignalTest::C); }, "abc"},
        {[&] { signal->AddFirst(this, &SignalTest::C); }, "ab"},
        {[&] { signal->Fire(); }, "aabb"},
        {[&] { signal->RemoveAll(), signal->Add(this, &SignalTest::C); }, "a"},
        {[&] { signal->Dispose(); }, "a"},
        {[&] { signal.reset(); }, "a"},
    };
    for (const auto& [change, expected] : cases) {
        signal = std::make_unique<Signal<>>();
        signal->Add(this, &SignalTest::A);
        // It must be spent before it runs, or the case that fires again would recurse without end.
        signal->Once(this, change);
        signal->Add(this, &SignalTest::B);
        EXPECT_EQ(Fired(), expected);
    }
}

TEST_F(SignalTest, AnErrorEndsOneFireOnly)
{
    signal->Once(this, [] { throw Error("broken"); });
    signal->Add(this, &SignalTest::A);
    EXPECT_THROW(signal->Fire(), Error);
    // The failed listener was a once-listener and is spent, so A, not reached the first time, now
    // runs.
    EXPECT_EQ(Fired(), "a");
}

TEST_F(SignalTest, AListenerWhoseOwnerIsGoneIsSilentAndLetGo)
{
    const auto captured = std::make_shared<int>();
    {
        Object owner;
        signal->Add(&owner, [this, captured] { A(); });
    }
    // The dead owner's listener no longer counts, though its closure need not be freed yet; the
    // count is checked after the next Add.
    EXPECT_FALSE(signal->HasListeners());
    signal->Add(this, &SignalTest::B);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(Fired(), "b");
}

TEST_F(SignalTest, DeferredFiresMergeOnlyWhenTheyCarryNothing)
{
    Signal<std::string> words;
    words.Add(this, [&](const std::string& word) { heard += word; });
    signal->Add(this, &SignalTest::A);
    for (const char* word : {"1", "2", "3"}) {
        // Three empty fires become one, while the three words all arrive, in order.
        signal->SafeFire();
        words.SafeFire(word);
    }
    EXPECT_EQ(heard, "");
    DelayedCall::Tick();
    EXPECT_EQ(heard, "a123");
}

TEST_F(SignalTest, ADisposedSignalIsSilentForGood)
{
    signal->Add(this, &SignalTest::A);
    // Pending when the signal is disposed, so the tick below must not deliver it; the later Add
    // has no effect either.
    signal->SafeFire();
    signal->Dispose();
    signal->Add(this, &SignalTest::B);
    DelayedCall::Tick();
    EXPECT_EQ(Fired(), "");
    EXPECT_TRUE(signal->IsDisposed());
}

} // namespace
} // namespace zelkor
