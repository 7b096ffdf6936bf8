/*
 * Drives the small animated and timed components on a bare stage and reads the state they leave on
 * nodes, images and labels. Game time moves only by the waits and frames a test asks for, so
 * expected values can be worked out from delays, durations and speeds. The fixture supplies a
 * label with its LangText, an image, and a count handler that tallies completions in fired.
 */
#include "engine/graphics/Image.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/RawImage.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/text/Label.h"
#include "engine/time/Clock.h"
#include "support/BareStage.h"
#include "support/GameTest.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"
#include "ui/components/ProgressBar.h"
#include "ui/graphics/UVMover.h"
#include "ui/lang/LangText.h"
#include "ui/motion/AnimatedBlock.h"
#include "ui/motion/EffectController.h"
#include "ui/motion/ImageAnimator.h"
#include "ui/motion/LoadingWheel.h"
#include "ui/motion/PulseImageController.h"
#include "ui/motion/ShakeContainer.h"

namespace zelkor {
namespace {

struct WidgetsTest : GameTest {
    // Must stay the first member: the ones below are initialised from it in order of declaration.
    Node& stage = BareStage::Launch();
    Label& label = stage.AddChild().Add<Label>();
    LangText& text = label.GetNode().Add<LangText>();
    Image& image = stage.AddChild().Add<Image>();
    int fired = 0;
    Handler<> count{WholeRun(), [this] { ++fired; }};
};

TEST_F(WidgetsTest, AnEntranceIsRelativeToTheRestAndReturnsToItWhenCutShort)
{
    Node& target = stage.AddChild().SetPosition({10, 20}).SetScale(2);
    auto& group = target.Add<AlphaGroup>();
    group.alpha = 0.5f;
    auto& block = stage.AddChild().SetActive(false).Add<AnimatedBlock>();
    // Delay 0.2 plus duration 1 makes the total of 1.2, since both entrances run side by side on
    // one target.
    block.animations = {{target, Animation::FadeInFromBottom, 0.2f, 1}, {target, Animation::FadeInWithScale, 0.2f, 1}};
    EXPECT_FLOAT_EQ(block.GetTotalTime(), 1.2f);

    block.Show();
    // The target is hidden from the moment of Show, not only once the delay is over.
    EXPECT_EQ(group.alpha, 0);
    // 0.7 s less the delay is the middle of the run. Alpha has covered 0.75 of the way to its rest
    // of 0.5, and 128 / 16 of the path from below is left. The scale grows from 0.05 of its rest
    // of 2.
    game.Wait(700ms);
    EXPECT_NEAR(group.alpha, 0.75 * 0.5, 0.01);
    EXPECT_NEAR(target.Position().y, 20 - 128 / 16, 1);
    EXPECT_NEAR(target.Scale().x, 2 * (0.05 + 0.95 * 0.75), 0.05);

    // Hiding in mid-run must put back the values found before Show, or a later entrance would take
    // half-way values for the rest.
    block.Hide();
    game.Wait(100ms);
    EXPECT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(target.Position(), Vec2(10, 20));
    EXPECT_EQ(target.Scale().x, 2);
}

TEST_F(WidgetsTest, AnEntranceEndsWhereALayoutPutItsTarget)
{
    // The layout, not the builder, decides where the two nodes rest: two widths of 100 centred on
    // 0 put them at -50 and 50. An entrance that remembered the earlier positions would bring them
    // back there.
    Node& row = stage.AddChild("row", [](Node& root) {
        Node& left = root.AddChild("left").SetSize({100, 100});
        Node& right = root.AddChild("right").SetSize({100, 100});
        root.Add<AnimatedBlock>().animations = {{left, Animation::ScalePunch, 0, 0.2f},
                                                {right, Animation::FadeInFromBottom, 0, 0.2f}};
        root.Add<LineLayout>(LineLayout::Direction::Row);
    });
    game.Wait(400ms);
    EXPECT_EQ(row.FindChild("left")->LocalPosition(), Vec2(-50, 0));
    EXPECT_EQ(row.FindChild("right")->LocalPosition(), Vec2(50, 0));
}

TEST_F(WidgetsTest, AHeartBeatsAtOnceAndThenEveryFourOfItsPhase)
{
    auto& pulse = stage.Add<PulseImageController>();
    pulse.image = &image;
    pulse.frame = &stage.AddChild().Add<Image>();
    pulse.style = PulseStyle::HeartBeat;
    // At 4 per second, a phase of 4 lasts one second, so 2.5 s hold beats at 0, 1 and 2 s.
    pulse.pulseSpeed = 4;
    pulse.heartBeatClip = &Application::snd().comboHeartBeat;
    game.Wait(2500ms);
    EXPECT_EQ(host.audio.Count("Sounds/comboHeartBeat"), 3);
    EXPECT_NEAR(image.Alpha(), 0.8, 0.01);
    EXPECT_NEAR(pulse.frame->Alpha(), 0.5, 0.01);
    pulse.SetEnabled(false);
    EXPECT_FALSE(pulse.frame->GetNode().IsActive());
}

TEST_F(WidgetsTest, AShakeDiesDownToZero)
{
    Node& node = stage.AddChild();
    auto& shake = node.Add<ShakeContainer>();
    shake.maxMagnitude = 10;
    shake.TestShake();
    float reach = 0;
    for (int frame = 0; frame < 52; ++frame) {
        game.Frame();
        // A single frame may catch the node near its centre, so the farthest distance is kept. It
        // has to come close to maxMagnitude, and the node must end exactly at rest.
        reach = std::max(reach, glm::length(node.LocalPosition()));
    }
    EXPECT_NEAR(reach, 9, 1);
    EXPECT_EQ(node.LocalPosition(), Vec2(0));
}

TEST_F(WidgetsTest, SpriteFramesStopOnTheLastAndReportOnce)
{
    // Two blank sprites are enough, because they are told apart by address.
    const Sprite sprites[2];
    auto& animator = stage.Add<ImageAnimator>();
    animator.image = &image;
    animator.sprites = {&sprites[0], &sprites[1]};
    animator.completeHandler = count;
    animator.Play();
    game.Wait(300ms);
    EXPECT_EQ(fired, 0);
    game.Wait(1s);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(image.GetSprite(), &sprites[1]);
}

TEST_F(WidgetsTest, AnEffectTakesANamedColourAndClearsItselfAway)
{
    // The effect destroys its own node, so a handle is used that can be asked whether the node
    // still exists.
    const Handle<Node> node = stage.AddChild();
    auto& particles = node->Add<ParticleEffect>();
    auto& effect = node->Add<ColoredEffectController>();
    effect.list = {{"k", {{.particleSystem = &particles, .color = kBlack}}}};
    effect.SetColors("k");
    // An unknown name must leave the colours already set.
    effect.SetColors("unknown");
    EXPECT_EQ(particles.settings.colors, std::vector{kBlack});

    effect.PlayEffect();
    game.Wait(900ms);
    EXPECT_TRUE(node);
    game.Wait(200ms);
    EXPECT_FALSE(node);
}

TEST_F(WidgetsTest, ACountdownTicksEachSecondAndCompletesOnce)
{
    auto& timer = stage.Add<CountdownTimer>();
    timer.label = &text;
    timer.activeBlock = &stage.AddChild("active").Add<AnimatedBlock>();
    timer.elapsedBlock = &stage.AddChild("elapsed").Add<AnimatedBlock>();
    timer.onComplete.Add(count);
    // With 3.4 s to go the label says 3; 2.5 s later, with 0.9 s left, it says 1.
    timer.SetKeys("|key:seconds|", "over").SetProvider({}).Countdown(Clock::UtcNow() + 3400ms);
    EXPECT_EQ(label.Text(), "3");
    EXPECT_FALSE(game.Sees("elapsed"));
    game.Wait(2500ms);
    EXPECT_EQ(label.Text(), "1");
    game.Wait(3s);
    EXPECT_EQ(label.Text(), "over");
    EXPECT_TRUE(game.Sees("elapsed") && !game.Sees("active"));
    EXPECT_EQ(fired, 1);

    // A deadline already past completes on the next frame and not inside Countdown, so the caller
    // is not interrupted by its own handler.
    timer.Countdown(Clock::UtcNow() - 1h);
    EXPECT_EQ(fired, 1);
    game.Frame();
    EXPECT_EQ(fired, 2);
}

TEST_F(WidgetsTest, ABarClampsItsValueAndAnimatesFromWhatItShows)
{
    auto& bar = stage.Add<ProgressBar>();
    bar.label = &text;
    bar.fillBar = &image;
    bar.minFill = 0.1f;
    bar.onAnimationComplete.Add(count);
    // A total of 0 must not be divided by; the bar shows its minFill. With no key set, the label
    // stays empty.
    bar.SetProgress(3, 0, false);
    EXPECT_EQ(image.FillAmount(), 0.1f);
    EXPECT_EQ(label.Text(), "");

    bar.SetKey("|key:current|/|key:total|").SetProgress(17, 10, false);
    EXPECT_EQ(label.Text(), "10/10");
    EXPECT_TRUE(bar.IsFilled());

    bar.SetProgress(0, 10, true);
    game.Wait(100ms);
    EXPECT_EQ(label.Text(), "5/10");
    // Half-way down to 0 the goal changes to 8. One frame later the fill is still near a half, so
    // the new run began at what was shown and not at the 0 it was heading for.
    bar.SetProgress(8, 10, true);
    game.Frame();
    EXPECT_NEAR(image.FillAmount(), 0.49, 0.03);
    game.Wait(300ms);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.8f);
    // Four calls have been made, one of them replaced in mid-run, and three completions are
    // counted.
    EXPECT_EQ(fired, 3);

    // A stretched bar shows its value as the node's width, here 25 for 1 of 4. The second call
    // cuts off the run just begun, and the label's scale must be back at 1.
    bar.isStretched = true;
    bar.SetProgress(1, 4, true);
    bar.SetProgress(1, 4, false);
    EXPECT_EQ(image.GetNode().Size().x, 25);
    EXPECT_EQ(label.GetNode().Scale().x, 1);
}

TEST_F(WidgetsTest, ALoadingWheelTurnsInJerksOrSmoothlyOrRunsThroughItsSprites)
{
    Node& jerky = stage.AddChild().Add<LoadingWheel>().GetNode();
    auto& smooth = stage.AddChild().Add<LoadingWheel>();
    // A step time of 0 selects smooth turning, 60 degrees in the 0.5 s waited in all.
    smooth.stepTime = 0;
    auto& flipBook = image.GetNode().Add<LoadingWheel>();
    flipBook.image = &image;
    flipBook.sprites = {&Sprite::Get("UI/Storage/Icons/bucks"), &Sprite::Get("UI/Storage/Icons/lifes")};

    game.Wait(300ms);
    EXPECT_EQ(jerky.Rotation(), 120);
    EXPECT_EQ(image.GetSprite(), flipBook.sprites[1]);

    game.Wait(200ms);
    EXPECT_NEAR(smooth.GetNode().Rotation(), 60, 0.01f);
    // The book wraps round to its first sprite, and a wheel with sprites does not turn its node.
    EXPECT_EQ(image.GetSprite(), flipBook.sprites[0]);
    EXPECT_EQ(image.GetNode().Rotation(), 0);
}

TEST_F(WidgetsTest, APatternRepeatsAtItsOwnSizeAndDrifts)
{
    auto& pattern = stage.AddChild().Add<RawImage>().SetSprite("UI/Storage/Icons/bucks");
    // Six by four pictures at scale 2 leave three by two repeats. A drift of 0.5 over one second
    // moves the x range from 0..3 to 0.5..3.5 and leaves y alone.
    auto& mover = pattern.GetNode().SetSize(pattern.PictureSize() * Vec2(6, 4)).Add<UVMover>();
    mover.scale = 2;
    mover.speed = {0.5f, 0};

    game.Wait(1s);
    EXPECT_NEAR(pattern.UvRect().min.x, 0.5f, 0.001f);
    EXPECT_NEAR(pattern.UvRect().max.x, 3.5f, 0.001f);
    EXPECT_FLOAT_EQ(pattern.UvRect().max.y, 2);
}

} // namespace
} // namespace zelkor
