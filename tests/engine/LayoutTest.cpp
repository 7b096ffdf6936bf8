/*
 * Checks that nested layouts reach their final sizes within one frame, and that a scroll view
 * follows drags and the wheel, coasts, and returns within its ends without clicking the row that
 * was dragged.
 */
#include "engine/layout/LayoutGroup.h"
#include "engine/layout/ScrollView.h"
#include "engine/layout/SizeFitter.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using LayoutTest = GameTest;

TEST_F(LayoutTest, NestedRowsAndGridsSettleInOneFrame)
{
    Node& row = Scene::Root().AddChild();
    row.Add<LineLayout>(LineLayout::Direction::Row, 20).padding = Insets::All(10);
    row.Add<SizeFitter>();
    Node& icon = row.AddChild().SetSize({100, 60});
    Node& grid = row.AddChild();
    grid.Add<GridLayout>().columns = 2;
    grid.Add<SizeFitter>();
    grid.AddChild();
    grid.AddChild();
    Node& third = grid.AddChild();

    game.Frame();
    // The grid has two rows of two 100-unit cells, 200 each way. The row is 10 + 100 + 20 + 200 +
    // 10 = 340 wide and 10 + 200 + 10 = 220 high, which puts the icon's centre at -170 + 10 + 50 =
    // -110.
    EXPECT_EQ(row.Size(), Vec2(340, 220));
    EXPECT_EQ(icon.WorldPosition(), Vec2(-110, 0));
    EXPECT_EQ(third.WorldPosition(), Vec2(10, -50));

    third.SetActive(false);
    game.Frame();
    // An inactive child takes no cell, so one grid row of 100 is left, plus the padding.
    EXPECT_EQ(row.Size(), Vec2(340, 120));
}

struct Row : Component, PressListener {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(LayoutTest, AListScrollsByDragAndWheelAndComesToRestWithinItsEnds)
{
    Node& viewport = Scene::Root().AddChild().SetSize({600, 1000});
    auto& view = viewport.Add<ScrollView>();
    view.content = &viewport.AddChild().SetSize({600, 3000});
    const auto& row = view.content->Add<Row>();
    view.SetNormalizedPosition({0, 1});
    // The content is 2000 taller than the viewport, so its top end (1) lies at -1000.
    EXPECT_EQ(view.content->Position(), Vec2(0, -1000));

    game.PressAt({0, -200}).DragTo({0, 200});
    const float letGoAt = view.NormalizedPosition().y;
    // Dragging 400 of the 2000 scrolls by 0.2.
    EXPECT_NEAR(letGoAt, 0.8, 0.02);
    game.Release().Wait(3s);
    // Letting go leaves momentum, which carries the list on but not past 0.
    EXPECT_LT(view.NormalizedPosition().y, letGoAt - 0.1f);
    EXPECT_GE(view.NormalizedPosition().y, 0);
    EXPECT_EQ(row.clicks, 0);

    game.TurnWheel({0, 0}, {0, 100});
    EXPECT_EQ(view.NormalizedPosition().y, 1);
    game.PressAt({0, 200}).DragTo({0, -200}).Release().Wait(3s);
    // This drag pulls beyond the top end, and the list springs back.
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-5);

    game.TapAt({0, 0});
    EXPECT_EQ(row.clicks, 1);
}

} // namespace
} // namespace zelkor
