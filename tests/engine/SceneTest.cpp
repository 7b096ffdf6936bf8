/*
 * Checks how nodes live and how they are reached: the order of component hooks, templates,
 * placement, pointer hits, clicks, and routines with their owners. Probe components write each
 * hook they get into the shared list `heard`, and the tests compare that list with the expected
 * order. Routines write there too, so their progress is read in the same way. The list outlives a
 * test, so what it holds has to be taken or cleared before the part under test.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ClipArea.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The probes of an earlier test write here too, as their scene is taken down, so each test begins by emptying it.
std::vector<std::string> heard;

// Empties the list as it reads it, so the next check sees just the hooks that came since.
std::vector<std::string> TakeHeard()
{
    return std::exchange(heard, {});
}

/// Writes down each hook under its node's name.
struct Probe : Component, PressListener {
    void Note(const char* what) { heard.push_back(GetNode().Name() + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool) override { Note("pause"); }
    void AfterPause() override { Note("afterPause"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    // The handler runs before the note, so a click whose handler destroys the node still has to
    // find the component and its name intact.
    void OnPointerClick(const PointerEvent&) override
    {
        whenClicked();
        Note("click");
    }

    Handler<> whenClicked;
};

// Clears the list after adding the probe, so a test does not hear the hooks of setting up. Earlier
// notes are lost too.
Node& AddBox(Node& parent, std::string name, Vec2 size = {200, 200})
{
    Node& node = parent.AddChild(std::move(name)).SetSize(size);
    node.Add<Probe>();
    heard.clear();
    return node;
}

class SceneTest : public GameTest {
protected:
    SceneTest() { heard.clear(); }
};

TEST_F(SceneTest, HooksWaitForTheTemplateAndFollowTheNodeThroughItsLife)
{
    const Template window("window", [](Node& root) {
        root.Add<Probe>();
        root.AddChild("hidden").SetActive(false).Add<Probe>();
        // Runs while the template is still being built: no hook may come before the whole tree is
        // there.
        EXPECT_THAT(heard, IsEmpty());
    });
    Node& root = window.Instantiate(Scene::Root());
    game.Frames(2);
    // Children are created before their parent. The inactive node is created but neither enabled
    // nor started, and a second frame starts nothing again.
    EXPECT_THAT(TakeHeard(), ElementsAre("hidden.create", "window.create", "window.enable", "window.start"));

    game.Pause();
    // A pause reaches inactive nodes too, and every node hears it before the first afterPause.
    EXPECT_THAT(TakeHeard(), ElementsAre("hidden.pause", "window.pause", "hidden.afterPause", "window.afterPause"));

    const Handle<Probe> inner = root.FindChild("hidden")->Find<Probe>();
    root.Destroy();
    // Destroying twice has to give the hooks once. The hidden node was never enabled, so it gets
    // no disable.
    root.Destroy();
    EXPECT_THAT(TakeHeard(), ElementsAre("window.disable", "hidden.destroy", "window.destroy"));
    EXPECT_FALSE(inner);
    EXPECT_THAT(Scene::Root().Children(), IsEmpty());
}

TEST_F(SceneTest, ATemplateThatThrowsLeavesNothingBehind)
{
    const Template broken("broken", [](Node& root) {
        root.Add<Probe>();
        throw Error("no art");
    });
    // The error reaches the caller, and the half-built tree goes without a create or destroy hook.
    EXPECT_THROW(broken.Instantiate(Scene::Root()), Error);
    EXPECT_THAT(Scene::Root().Children(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SceneTest, AnchorsPivotsAndTransformsPlaceANode)
{
    Node& bar = Scene::Root().AddChild().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetExtraSize({-80, 100});
    Node& icon = bar.AddChild().SetAnchor({1, 0.5f}).SetPosition({-50, 0}).SetSize({60, 60});
    // The bar is stretched across the 1080 units of width less 80, so it spans -500 to 500, and
    // hangs from the top at 960. The icon is 50 in from its right edge, at 450.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-500, 860}, {500, 960}}));
    EXPECT_EQ(icon.WorldPosition(), Vec2(450, 910));

    Scene::Resize({540, 1200});
    // The scene stays 1080 wide, so 540 pixels make each pixel 2 units and the height 2400. The
    // top is now at 1200 and the bar's middle at 1150.
    EXPECT_EQ(icon.WorldPosition(), Vec2(450, 1150));
    // Pixels count from the top left: 495 * 2 - 540 = 450 and 1200 - 25 * 2 = 1150.
    EXPECT_EQ(Scene::PixelToWorld({495, 25}), Vec2(450, 1150));

    Node& turned = Scene::Root().AddChild().SetRotation(90).SetScale(2);
    icon.SetParent(turned);
    // A new parent leaves the node where it was in the world. Turned back by 90 degrees, (450,
    // 1150) is (1150, -450), and halved for the scale it is (575, -225).
    EXPECT_LT(glm::distance(icon.LocalPosition(), Vec2(575, -225)), 0.01f);
    EXPECT_LT(glm::distance(icon.LocalToWorld({30, 30}), Vec2(480, 1180)), 0.01f);
}

TEST_F(SceneTest, ThePointerHitsWhatIsDrawnOnTop)
{
    Node& low = AddBox(Scene::Root(), "low");
    Node& frame = Scene::Root().AddChild().SetSize({100, 100});
    Node& high = AddBox(frame, "high");
    // Inside both boxes, which reach to 100, but outside the frame, which reaches to 50. Clipping
    // by the frame therefore takes this point from "high" but not the centre.
    const Vec2 edge(80, 0);
    EXPECT_EQ(Input::HitTest(edge), &high);

    frame.Add<ClipArea>();
    EXPECT_EQ(Input::HitTest(edge), &low);
    EXPECT_EQ(Input::HitTest({0, 0}), &high);

    // A canvas of order 1 lifts the node above a later one that has none.
    low.Add<Canvas>(1);
    EXPECT_EQ(Input::HitTest({0, 0}), &low);

    low.Add<AlphaGroup>().takesPointer = false;
    // "high" is clipped here and "low" lets the pointer through, so nothing is left to hit.
    EXPECT_EQ(Input::HitTest(edge), nullptr);
}

TEST_F(SceneTest, APressThatLeavesItsNodeOrMeetsAPauseIsNoClick)
{
    AddBox(Scene::Root(), "button");
    game.Frame().Press("button");
    heard.clear();
    // The box ends at 100, so the press is let go outside it: the node hears the release but no
    // click.
    game.DragTo({400, 0}).Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("button.up"));

    game.Press("button").Pause().Resume().Release();
    EXPECT_THAT(heard, testing::Not(testing::Contains("button.click")));
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnNodeOrThrow)
{
    Node& window = Scene::Root().AddChild();
    auto& close = AddBox(window, "close").Get<Probe>();
    // Destroys the parent of the clicked node while the click is still being delivered.
    close.whenClicked = {&close, [&] { window.Destroy(); }};
    game.Tap("close");
    EXPECT_EQ(heard.back(), "close.click");

    AddBox(Scene::Root(), "faulty").Get<Probe>().whenClicked = {WholeRun(), [] { throw Error("jammed"); }};
    game.Tap("faulty");
    // The error does not leave the tap but is logged.
    ExpectError("jammed");
}

Routine Nap(TimeSpan span, bool fails)
{
    co_await Wait(span);
    if (fails)
        throw Error("bad dream");
}

Routine Day(bool fails)
{
    heard.push_back("morning");
    co_await NextFrame();
    heard.push_back("noon");
    co_await Nap(1s, fails);
    heard.push_back("evening");
}

TEST_F(SceneTest, ARoutineGoesOnWhenWhatItWaitsForHasCome)
{
    const RoutineHandle day = StartRoutine(WholeRun(), Day(false));
    // A routine runs up to its first wait as soon as it is started, before any frame.
    EXPECT_THAT(heard, ElementsAre("morning"));
    game.Wait(1s);
    // The nap begins in the first frame of this second, so it is not yet over when the second is,
    // and takes one frame more.
    EXPECT_THAT(heard, ElementsAre("morning", "noon"));
    game.Frame();
    EXPECT_EQ(heard.back(), "evening");
    EXPECT_FALSE(day.IsRunning());

    StartRoutine(WholeRun(), Day(true));
    game.Wait(2s);
    // The error passes from the nap into the routine that awaits it, so "evening" is never
    // reached.
    EXPECT_EQ(heard.back(), "noon");
    ExpectError("bad dream");
}

Routine Fetch()
{
    const WebResponse response = co_await Send(WebRequest::Get(""));
    heard.push_back(response.Succeeded() ? "answer" : "failure");
}

TEST_F(SceneTest, RoutinesAndWebCallbacksEndWithTheirOwner)
{
    host.UseRealWeb();
    Node& owner = Scene::Root().AddChild();
    StartRoutine(&owner, Day(false));
    StartRoutine(&owner, Fetch());
    Web::Get().Send(WebRequest::Get(""), {&owner, [](const WebResponse&) { heard.push_back("callback"); }});
    StartRoutine(WholeRun(), Fetch());
    owner.Destroy();
    game.Wait(2s);
    // The owner's routine got as far as its first wait, and its request and callback stay silent.
    // The one "failure" comes from the routine owned by the whole run, which shows that the time
    // was long enough for an answer.
    EXPECT_THAT(heard, ElementsAre("morning", "failure"));
}

} // namespace
} // namespace zelkor
