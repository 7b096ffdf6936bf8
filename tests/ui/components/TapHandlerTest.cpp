/*
 * Drives one 400 by 400 button node through presses, holds, drags and a pause, and checks which
 * callbacks fire and how the button looks. The tests put their handler on the shared node through
 * AddCounted, which counts taps in the fixture, and then act through the game driver. Delayed
 * calls advance because the constructor adds a component to the scene root that ticks them on its
 * frames. The counts are running totals, not reset between the steps of a test.
 */
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "ui/components/LongTapHandler.h"
#include "ui/components/SwapSpriteButton.h"
#include "ui/components/TapScaler.h"

namespace zelkor {
namespace {

class SchedulerPass : public Component {
    void OnFrame() override { DelayedCall::Tick(); }
};

class TapHandlerTest : public GameTest {
protected:
    TapHandlerTest() { Scene::Root().Add<SchedulerPass>(); }

    template <class Tap>
    Tap& AddCounted()
    {
        auto& tap = node.Add<Tap>();
        tap.onTap.Add(&tap, [this] { ++taps; });
        return tap;
    }

    Node& node = Scene::Root().AddChild("button").SetSize({400, 400});
    int taps = 0;
};

TEST_F(TapHandlerTest, ADisabledButtonStillShrinksButFiresNothing)
{
    auto& tap = AddCounted<TapHandler>();
    node.Add<TapScaler>();
    game.Tap("button");
    EXPECT_EQ(taps, 1);

    tap.disabled = true;
    game.Press("button");
    EXPECT_EQ(node.Scale(), Vec2(0.9f));
    game.Release();
    EXPECT_EQ(node.Scale(), Vec2(1));
    // The one tap is left over from the time the handler was enabled; the disabled press has added
    // none.
    EXPECT_EQ(taps, 1);
}

TEST_F(TapHandlerTest, APressIsATapOrALongTapOrADragAndNeverTwo)
{
    auto& tap = AddCounted<LongTapHandler>();
    int longTaps = 0;
    tap.onLongTap.Add(&tap, [&] { ++longTaps; });

    // The holds of 1100ms here and 900ms below lie on either side of the long-tap delay. This one
    // gives a long tap and no tap on release; the shorter gives a tap, and the 2s wait after it
    // shows that no late long tap follows.
    game.Press("button").Wait(1100ms).Release();
    EXPECT_EQ(std::pair(taps, longTaps), std::pair(0, 1));

    // The drag starts before the long wait, so neither the wait nor the release may add to the
    // totals.
    game.Press("button").DragTo({150, 0}).Wait(2s).Release();
    EXPECT_EQ(std::pair(taps, longTaps), std::pair(0, 1));
    EXPECT_TRUE(host.HasLogged("Begin drag"));

    game.Press("button").Wait(900ms).Release().Wait(2s);
    EXPECT_EQ(std::pair(taps, longTaps), std::pair(1, 1));
}

TEST_F(TapHandlerTest, ASwapButtonLooksPressedWhileHeldOrDisabled)
{
    auto& button = AddCounted<SwapSpriteButton>();
    button.graphic = &node.Add<Image>();
    button.normalSprite = &Sprite::Get("UI/Skin/Buttons/Green");
    button.pressedSprite = &Sprite::Get("UI/Skin/Buttons/GreenPressed");
    button.moveContainer = &node.AddChild();
    button.pressedOffset = {0, -9};
    button.pressedImage = &button.moveContainer->Add<Image>();

    const auto look = [&] {
        return std::tuple(button.graphic->GetSprite(), button.moveContainer->Position().y,
                          button.pressedImage->Alpha());
    };
    const std::tuple normal{button.normalSprite, 0.0f, 1.0f};
    const std::tuple pressed{button.pressedSprite, -9.0f, 0.5f};

    game.Press("button").Frames(3);
    EXPECT_EQ(look(), pressed);
    game.DragTo({0, 700}).Release().Frame();
    EXPECT_EQ(look(), normal);

    // A pause has to end the press by itself: no release comes before the look is back to normal,
    // and no tap is counted.
    game.Press("button").Pause().Resume().Frames(2);
    EXPECT_EQ(look(), normal);
    EXPECT_EQ(taps, 0);

    // Disabling twice must shift the container once: the look expected below has it at -9, not at
    // -18.
    button.SetDisabled(true);
    button.SetDisabled(true);
    game.Tap("button").Frame();
    EXPECT_EQ(look(), pressed);
    EXPECT_EQ(taps, 1);
    button.SetDisabled(false);
    EXPECT_EQ(look(), normal);
}

} // namespace
} // namespace zelkor
