/*
 * Steps a simulated clock and then reads where the node stands and which handlers have run.
 * Handlers append letters to one shared string, so a single comparison shows both their order and
 * how often each ran. Slides made by the fixture's helper are linear, so a quarter of the time is
 * a quarter of the way. The steps within a test build on each other: a later slide starts from
 * wherever the earlier ones left the node.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

struct TweenTest : GameTest {
    Handler<> Note(char letter)
    {
        return {WholeRun(), [this, letter] { notes += letter; }};
    }
    Tween Slide(float x, float time) { return Tween::Move(node, {x, 0}, time).SetEase(Ease::Linear); }
    float X() const { return node.Position().x; }

    Node& node = Scene::Root().AddChild();
    std::string notes;
};

TEST_F(TweenTest, StartsAfterItsDelayFromWhereTheNodeIsByThen)
{
    // Keeps the default ease, unlike the tweens from Slide. At 1.5 s the move is half through its
    // time and three quarters along its way: 100 + 200 * 0.75 = 250. Had the start been read at
    // creation, it would be 225.
    const Tween move = Tween::Move(node, {300, 0}, 1).SetDelay(1).OnStart(Note('s')).OnComplete(Note('c'));
    game.Frame(500ms);
    node.SetPosition({100, 0});
    game.Frame(1s);
    EXPECT_FLOAT_EQ(X(), 250);
    game.Frame(1s).Frame(1s);
    EXPECT_EQ(X(), 300);
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, CompletingRunsTheHandlersWhileKillingOrLosingTheOwnerDoesNot)
{
    const Tween completed = Slide(100, 1).OnComplete(Note('a'));
    completed.Complete();
    completed.Complete();
    Slide(200, 1).OnComplete(Note('b')).Kill();
    game.Wait(2s);
    EXPECT_EQ(X(), 100);

    // The one frame outlasts the tween, so the node is destroyed in the very step that would have
    // completed it. The 'c' handler is not tied to the node, so its silence comes from the tween
    // having lost its owner.
    Slide(300, 1).OnUpdate(&node, [&] { node.Destroy(); }).OnComplete(Note('c'));
    game.Frame(2s).Frame(2s);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderHoweverLongTheFrame)
{
    Sequence(&node)
        .AppendCallback(Note('1'))
        .Append(Slide(100, 0.1f).OnComplete(Note('3')))
        .AppendInterval(0.7f)
        .Append(Slide(0, 0.4f))
        .Join(Tween::Scale(node, 2, 0.2f).OnComplete(Note('4')))
        .AppendCallback(Note('5'))
        .OnComplete(Note('6'));
    // The slide back begins at 0.1 + 0.7 = 0.8 s, so at 0.9 s it has done a quarter of its way
    // from 100 to 0. It must start from the end of the first slide, though both fall in one frame.
    game.Frame(900ms);
    EXPECT_NEAR(X(), 75, 0.01);
    EXPECT_EQ(notes, "13");
    game.Frame(5s);
    EXPECT_EQ(notes, "13456");
    EXPECT_EQ(node.Scale(), Vec2(2));
}

TEST_F(TweenTest, ItsOwnHandlerMayCompleteOrKillIt)
{
    Tween move = Slide(100, 1);
    // Completing from both handlers must still give a single 'a'. The lambdas hold the handle by
    // reference, so it has to outlive the frame.
    move.OnStart(&node, [&] { move.Complete(); }).OnUpdate(&node, [&] { move.Complete(); }).OnComplete(Note('a'));
    game.Frame();
    EXPECT_EQ(X(), 100);

    Sequence skipped(&node);
    skipped.AppendCallback(&node, [&] { skipped.Complete(); }).Append(Slide(200, 1)).AppendCallback(Note('b'));
    game.Frames(2);
    EXPECT_EQ(X(), 200);

    Sequence killed(&node);
    killed.AppendCallback(&node, [&] { killed.Kill(); }).Append(Slide(300, 1)).OnComplete(Note('c'));
    game.Frame(2s);
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, ASequenceThatSwingsBackTakesItsPartsToTheirEndsEveryTime)
{
    Sequence(&node).Append(Slide(100, 1)).AppendInterval(1).SetLoops(3, LoopType::Yoyo);
    // A pass takes 2 s. At 3.5 s the second pass is running backwards and has the slide half
    // undone, at 50; at 5.5 s the third has passed the slide and waits in the interval, at exactly
    // 100.
    game.Frame(1500ms).Frame(2s);
    EXPECT_FLOAT_EQ(X(), 50);
    game.Frame(1s).Frame(1s);
    EXPECT_EQ(X(), 100);
}

TEST_F(TweenTest, ACallThatThrowsDoesNotEndItsSequence)
{
    Sequence(&node).AppendCallback(&node, [] { throw Error("stuck"); }).AppendInterval(1).AppendCallback(Note('a'));
    game.Wait(2s);
    EXPECT_EQ(host.TakeErrors("stuck"), 1);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, LoopsRestartOrSwingBack)
{
    Tween loop = Sequence(&node).Append(Slide(100, 1)).AppendCallback(Note('x')).SetLoops(Tween::kForever);
    game.Frame(1250ms).Frame(1s);
    EXPECT_FLOAT_EQ(X(), 25);
    EXPECT_EQ(notes, "xx");
    // An endless loop would go on moving the node and spoil the next slide, which counts on
    // starting from 25. That one reaches 125, is back at 100 after 1.25 s and ends where it began.
    loop.Kill();

    Slide(125, 1).SetLoops(2, LoopType::Yoyo);
    game.Frame(1250ms);
    EXPECT_FLOAT_EQ(X(), 100);
    game.Frame(1s);
    EXPECT_EQ(X(), 25);
}

TEST_F(TweenTest, AStepThatThrowsEndsOnlyItsOwnTween)
{
    Tween::Value(&node, 0, 1, 1, [](float) { throw Error("stuck"); });
    Slide(100, 1);
    game.Wait(2s);
    EXPECT_EQ(host.TakeErrors("stuck"), 1);
    EXPECT_EQ(X(), 100);
}

TEST_F(TweenTest, ATriggerReplacesTheClipThatPlays)
{
    auto& animator = node.Add<Animator>();
    for (const char* name : {"Open", "Close"}) {
        // The name is captured by value because the loop variable is gone by the time the clip is
        // played.
        animator.AddClip(name,
                         [&, name](Sequence& clip) { clip.AppendInterval(1).AppendCallback(animator.Event(name)); });
        animator.Listen(name, Note(name[0]));
    }
    animator.SetTrigger("Open");
    game.Wait(500ms);
    // Comes half a second before "Open" would have sent its event, so an 'O' in the notes would
    // mean that the old clip played on.
    animator.SetTrigger("Close");
    game.Wait(2s);
    EXPECT_EQ(notes, "C");
    EXPECT_THROW(animator.SetTrigger("Dance"), Error);
}

} // namespace
} // namespace zelkor
