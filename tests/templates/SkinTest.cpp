/*
 * Builds pieces of the skin directly under the scene and drives them with taps and waits. The
 * tests look at behaviour a player would notice: which area takes a tap, and where an animation
 * ends.
 */
#include "templates/skin/Skin.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using SkinTest = GameTest;

TEST_F(SkinTest, AWindowTellsItsBodyFromItsOutsideInAWindowOfAnyWidth)
{
    Node& layer = Scene::Root().AddChild().SetSize(Scene::kDesignSize);
    const auto window = skin::Window(layer.AddChild(), "Title", {860, 900});
    std::string taps;
    window.outside->onTap.Add(&layer, [&] { taps += "outside "; });
    window.closeBtn->onTap.Add(&layer, [&] { taps += "close "; });

    // The tap on the window's body must add nothing, so the text holds two words after three taps.
    game.Tap("closeBtn").Wait(1s).Tap("window").Tap("outside");
    EXPECT_EQ(taps, "close outside ");

    game.Pause();
    Scene::Resize({3840, 1920});
    EXPECT_EQ(game.Get("outside").WorldRect(), Scene::Root().WorldRect());
    // 1900 is far beyond the window's width of 860, so the tap lands outside only if that area has
    // grown with the scene.
    game.Resume().TapAt({1900, 0});
    EXPECT_EQ(taps, "close outside outside ");
}

TEST_F(SkinTest, ASmallButtonIsAsEasyToHitAsALargeOne)
{
    const auto button = skin::IconButton(Scene::Root(), "Plus", skin::Green, 60);
    int taps = 0;
    button->onTap.Add(&*button, [&] { ++taps; });
    // Half of 60 is 30, so both points miss the drawn button. The touch area must reach the first
    // and stop short of the second.
    game.TapAt({53, -53}).TapAt({58, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(SkinTest, TheLogoHopsAndComesToRestHoweverOftenItIsTapped)
{
    const Node& tile = *skin::Logo(Scene::Root()).GetNode().Children().front();
    const Vec2 rest = tile.Position();
    game.Tap("logo").Wait(100ms);
    EXPECT_GT(tile.Position().y, rest.y);
    // These taps come during a hop. The exact comparison below fails if a hop takes the raised
    // position for its rest and leaves the tile displaced.
    game.Tap("logo").Tap("logo").Wait(1s);
    EXPECT_EQ(tile.Position(), rest);
}

} // namespace
} // namespace zelkor
