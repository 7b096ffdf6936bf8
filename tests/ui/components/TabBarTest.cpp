/*
 * Runs a two-tab bar through taps, unknown ids and the destruction of its screen, and checks what
 * becomes of the tabs' contents. Content appends its show, hide and end to one file-level list,
 * and the bar's onSelect appends there too, so a test can compare the order of events across
 * objects. The fixture's constructor wires the bar and runs a frame; the tests then call Init
 * themselves.
 */
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "templates/skin/Buttons.h"

namespace zelkor {
namespace {

using Story = std::vector<std::string>;
Story story;

class Content : public TabContainer {
    void Show() override { story.push_back("show " + GetNode().Name()); }
    void Hide() override { story.push_back("hide " + GetNode().Name()); }
    void OnDestroy() override { story.push_back("end " + GetNode().Name()); }
};

/// The content of "made" comes from a template; that of "kept" is there from the start.
class TabBarTest : public GameTest {
protected:
    TabBarTest()
    {
        // The contents of an earlier test tell their end too, as its scene is taken down.
        story.clear();
        // The container has to be set first, since the "kept" content is created as a child of it.
        bar.container = &screen.AddChild();
        bar.tabs[0]->contentTemplate = {"made", [](Node& node) { node.Add<Content>(); }};
        bar.tabs[0]->position = {-1080, 0};
        bar.tabs[1]->instance = &bar.container->AddChild("kept").Add<Content>();
        bar.onSelect.Add(&bar, [](const std::string& id) { story.push_back("select " + id); });
        game.Frame();
    }

    Node& screen = Scene::Root().AddChild();
    TabBar& bar = *skin::Tabs(screen, {{"made", "One"}, {"kept", "Two"}});
};

TEST_F(TabBarTest, TheOldContentGoesBeforeTheNewComes)
{
    bar.Init("made");
    // Tapping the tab that Init already selected adds nothing to the story. "made" is ended when
    // left and built anew on return, while "kept" is only hidden, so there is no "end kept".
    game.Tap("madeTab").Tap("keptTab").Tap("madeTab");
    EXPECT_EQ(story, (Story{"show made", "select made", "hide made", "end made", "show kept", "select kept",
                            "hide kept", "show made", "select made"}));

    game.Wait(600ms);
    EXPECT_EQ(bar.container->LocalPosition(), Vec2(-1080, 0));
    EXPECT_EQ(game.Get("made").WorldPosition(), Vec2(0, 0));
    EXPECT_TRUE(game.Get("madeTab").Get<StandardTabItem>().tabActive->IsActive());
    EXPECT_FALSE(game.Get("keptTab").Get<StandardTabItem>().tabActive->IsActive());
}

TEST_F(TabBarTest, AnUnknownIdSelectsNothing)
{
    bar.Init("other");
    bar.Select("another");
    EXPECT_EQ(bar.selectedTab, nullptr);
    EXPECT_EQ(story, Story{});
}

TEST_F(TabBarTest, ClosingTheScreenHidesTheSelectedContentOnce)
{
    bar.Init("made");
    screen.Destroy();
    game.Frame();
    // Counting entries catches a second hide, while leaving the order of the hide and the end
    // open.
    EXPECT_EQ(std::ranges::count(story, "hide made"), 1);
    EXPECT_EQ(std::ranges::count(story, "end made"), 1);
}

} // namespace
} // namespace zelkor
