/*
 * Checks a tween's loops, delay, early end and failing handlers, driven by Ticker::Tick in fixed
 * steps. Play starts a one-second tween that writes its rates and completion into seen, and Run
 * plays eight frames and returns that text.
 */
#include "core/time/Tweeny.h"

#include "core/time/Ticker.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

struct TweenyTest : GameTest, Object {
    /// One second a loop. Notes each rate, and the completion.
    std::shared_ptr<Tweeny> Play()
    {
        auto tween = Tweeny::Play(1);
        tween->OnUpdate({this, [this](Tweeny& each) { seen += fmt::format("{} ", each.rate); }});
        tween->OnComplete({this, [this](Tweeny&) { seen += "done"; }});
        return tween;
    }

    std::string Run()
    {
        // Eight frames of 0.75 seconds make six seconds, enough for each finite tween here to
        // complete.
        for (int frame = 0; frame < 8; ++frame)
            Ticker::Tick(750ms);
        return std::exchange(seen, {});
    }

    std::string seen;
};

TEST_F(TweenyTest, RunsItsLoopsWithNobodyHoldingIt)
{
    // A weak pointer, so the test does not keep the tween alive and can see it released after
    // completion.
    const std::weak_ptr<Tweeny> plain = Play();
    EXPECT_EQ(Run(), "0.75 1 done");
    EXPECT_TRUE(plain.expired());

    Play()->SetLoops(2, true);
    // Every second loop runs backwards: 1.5 seconds gives 0.5, and the end at 2 gives 0. With
    // three loops 2.25 gives 0.25 and the end is 1.
    EXPECT_EQ(Run(), "0.75 0.5 0 done");
    Play()->SetLoops(3, true);
    EXPECT_EQ(Run(), "0.75 0.5 0.25 1 done");
    Play()->SetDelay(1).Start();
    // The first frame falls within the delay and notes nothing; the second is half a second past
    // it.
    EXPECT_EQ(Run(), "0.5 1 done");
    // Zero loops means without end, so "done" does not appear.
    Play()->SetLoops(0, false);
    EXPECT_EQ(Run(), "0.75 0.5 0.25 0 0.75 0.5 0.25 0 ");
}

TEST_F(TweenyTest, DisposingJumpsToTheEndOnlyWhenAskedAndOnlyOnce)
{
    Play()->Dispose(false);
    const auto delayed = Play();
    // Disposed during its delay, it still jumps to rate 1 and completes. The second call adds
    // nothing, and the tween disposed with false stays silent.
    delayed->SetDelay(0.3f).Dispose(true);
    delayed->Dispose(true);
    EXPECT_EQ(Run(), "1 done");
}

TEST_F(TweenyTest, CompletesThoughItsHandlerFails)
{
    const auto tween = Play();
    tween->Once().OnUpdate({this, [](Tweeny&) { throw Error("broken"); }});
    // The handler's error is logged rather than thrown out of the tick, and the tween still
    // completes.
    EXPECT_EQ(Run(), "done");
    EXPECT_TRUE(tween->isDisposed);
    EXPECT_TRUE(host.HasLogged("broken"));
}

} // namespace
} // namespace zelkor
