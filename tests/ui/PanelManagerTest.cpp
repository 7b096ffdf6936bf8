/*
 * Shows and closes panels built from small test templates and compares the order in which their
 * hooks are called. Each Spy appends its node's name and the hook to the global hooks list, and
 * TakeHooks hands the list over and empties it, so an expectation sees only what happened since
 * the last one. The panels differ in their second argument, which decides who lies above whom:
 * menu at 0 stays below window and other at 2, whenever it is shown.
 */
#include "ui/panels/PanelManager.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Template.h"
#include "support/BareStage.h"
#include "support/GameTest.h"
#include "ui/components/TapHandler.h"
#include "ui/panels/Panel.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> hooks;

struct Spy : PanelBehaviour {
    void Note(const std::string& hook) { hooks.push_back(GetNode().Name() + " " + hook); }

    void OnShow(const PanelData& given) override
    {
        data = given;
        Note("show");
        // Exactly one value is the signal to close from inside OnShow, so tests that want the
        // panel to stay must pass none or several.
        if (data.Count() == 1)
            Close();
    }
    void OnClose() override
    {
        Note("close");
        whenClosing();
    }
    void OnOpened() override { Note("opened"); }
    void OnClosed() override { Note("closed"); }
    void OnFloat() override { Note("float"); }
    void OnDrown() override { Note("drown"); }
    void OnTapOutside() override { Note("outside"); }
    void OnBack() override { Note("back"); }

    PanelData data;
    Handler<> whenClosing;
};

void BuildSpy(Node& root)
{
    root.Add<Spy>().outside = &root.AddChild("outside").Stretch().Add<TapHandler>();
}

// The last template adds no PanelBehaviour, which makes showing it fail after its node has been
// built.
const TemplateEntry entries[] = {
    {"Test/menu", BuildSpy}, {"Test/window", BuildSpy}, {"Test/other", BuildSpy}, {"Test/empty", [](Node&) {}}};

struct PanelManagerTest : GameTest {
    // The spies of an earlier test note their end too, as its scene is taken down.
    PanelManagerTest()
    {
        hooks.clear();
        BareStage::Launch();
    }

    static std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

    Panel menu{"Test/menu", 0};
    Panel window{"Test/window", 2};
    Panel other{"Test/other", 2};
};

TEST_F(PanelManagerTest, OnlyAChangeOfTopCoversOrUncoversAScreen)
{
    window.Show();
    // The menu slides in beneath the window, so the top does not change and neither float nor
    // drown is heard. Showing the window again does nothing.
    menu.Show();
    window.Show();
    EXPECT_THAT(TakeHooks(), ElementsAre("window show", "window opened", "menu show", "menu opened"));

    // An equal order puts the newcomer on top, so the window is covered. Closing the window while
    // covered uncovers nobody; only closing the top one floats the menu.
    other.Show();
    EXPECT_THAT(TakeHooks(), ElementsAre("other show", "other opened", "window drown"));
    EXPECT_THAT(PanelManager::Stack(), ElementsAre(&menu, &window, &other));
    EXPECT_EQ(game.Get("window").SiblingIndex(), 1);

    window.Close();
    window.Close();
    EXPECT_THAT(TakeHooks(), ElementsAre("window close", "window closed"));
    other.Close();
    EXPECT_THAT(TakeHooks(), ElementsAre("other close", "other closed", "menu float"));
    menu.Close();
    EXPECT_EQ(PanelManager::GetTopPanel(), nullptr);
    EXPECT_THAT(PanelManager::parent->Children(), IsEmpty());
}

TEST_F(PanelManagerTest, WhatAScreenRaisesStaysUnderTheNextScreen)
{
    window.Show();
    menu.Show();
    Node& piece = game.Get("menu").AddChild("piece").SetSize({200, 200});
    // A canvas order of 7 would lift the piece over a window at 0. The window has to stay above
    // it, take the tap itself, and return to 0 once the menu is gone.
    piece.Add<Canvas>(7);
    piece.Add<TapHandler>();
    EXPECT_FALSE(game.CanTap("piece"));

    hooks.clear();
    game.TapAt({0, 0});
    EXPECT_THAT(TakeHooks(), ElementsAre("window outside"));
    menu.Close();
    EXPECT_EQ(game.Get("window").Get<Canvas>().sortOrder, 0);
}

TEST_F(PanelManagerTest, SignalsFireOnTheNextPassAndEachShowBuildsAnew)
{
    int shown = 0;
    int closed = 0;
    window.Show();
    // Added after Show yet still called, because the signal waits for the next pass. The same
    // holds for onClosed below, even though the panel is shown again before that pass.
    window.onShown.Add(WholeRun(), [&] { ++shown; });
    game.Frames(2);
    const Handle<PanelBehaviour> first = window.behaviour;
    EXPECT_TRUE(first->isOpened);

    window.Close();
    window.onClosed.Add(WholeRun(), [&] { ++closed; });
    EXPECT_EQ(window.As<Spy>(), nullptr);
    window.Show();
    game.Frames(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(PanelManagerTest, ShowDataIsChecked)
{
    // An empty optional keeps its place as index 2, where Find gives nothing and Get throws, while
    // a filled one is stored as its value. Asking for the wrong type throws even with Find: the 5
    // is not turned into a float.
    window.Show("bucks", 5, std::optional<int>(), std::optional<float>(2));
    const PanelData& data = window.As<Spy>()->data;
    EXPECT_EQ(data.Get<std::string>(0), "bucks");
    EXPECT_EQ(data.Find<int>(2), std::nullopt);
    EXPECT_EQ(data.Find<float>(3), 2);
    EXPECT_THROW(data.Find<float>(1), Error);
    EXPECT_THROW(data.Get<int>(2), Error);
    EXPECT_THROW(data.Get<int>(4), Error);
}

TEST_F(PanelManagerTest, AScreenThatCannotBeBuiltLeavesNoTrace)
{
    for (const char* path : {"Test/missing", "Test/empty"}) {
        Panel broken(path, 1);
        EXPECT_THROW(broken.Show(), Error);
        EXPECT_FALSE(broken.isShow);
    }
    EXPECT_TRUE(host.HasLogged("Resource Test/missing not found!"));
    EXPECT_THAT(PanelManager::Stack(), IsEmpty());
    EXPECT_THAT(PanelManager::parent->Children(), IsEmpty());
}

TEST_F(PanelManagerTest, HooksMayCloseReopenOrFail)
{
    window.Show("closes itself");
    EXPECT_THAT(TakeHooks(), ElementsAre("window show", "window close", "window closed"));

    window.Show();
    // The window is shown again while its own closing is still running. The reopened Spy is a new
    // one with no whenClosing, so this does not loop, and the stack must list the window once.
    window.As<Spy>()->whenClosing = {WholeRun(), [&] { window.Show(); }};
    window.Close();
    EXPECT_TRUE(window.isShow);
    EXPECT_THAT(PanelManager::Stack(), ElementsAre(&window));

    // Even when the hook throws, the node has to leave the scene.
    window.As<Spy>()->whenClosing = {WholeRun(), [] { throw Error("stuck"); }};
    window.Close();
    ExpectError("stuck");
    EXPECT_THAT(PanelManager::parent->Children(), IsEmpty());
}

TEST_F(PanelManagerTest, TheTopScreenHearsTheBackKeyEveryFrameItIsHeld)
{
    // With no panel open the key has nobody to go to and must do no harm.
    game.Back();
    menu.Show();
    window.Show();
    hooks.clear();
    Input::SetBackHeld(true);
    game.Frames(2);
    EXPECT_THAT(TakeHooks(), ElementsAre("window back", "window back"));
}

TEST_F(PanelManagerTest, TheLayerKeepsTheDesignWidthInAnyWindow)
{
    // The width is 1080 throughout. 540 by 1200 pixels scale by 2 to a height of 2400, and 270 by
    // 540 by 4 to 2160. Scaling the wide window by its width would give only 607.5, so there the
    // height is 1920 and the layer is narrower than the window.
    const std::pair<Vec2, float> heights[] = {{{540, 1200}, 2400}, {{1600, 900}, 1920}, {{270, 540}, 2160}};
    for (const auto& [pixels, height] : heights) {
        Scene::Resize(pixels);
        const Rect layer = PanelManager::parent->WorldRect();
        EXPECT_NEAR(layer.min.x, -540, 0.01);
        EXPECT_NEAR(layer.max.x, 540, 0.01);
        EXPECT_NEAR(layer.Size().y, height, 0.01);
    }
}

} // namespace
} // namespace zelkor
