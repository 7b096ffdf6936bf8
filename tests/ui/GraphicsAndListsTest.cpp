/*
 * Runs mesh modifiers on hand-made vertices, and list components on real scene nodes. The list
 * tests share one trick: a Row writes its data into its node's name, and Names joins the names of
 * the active children, so a whole list can be compared with one string. The focus test also relies
 * on the fixed size BuildRow gives each row.
 */
#include "engine/layout/LayoutGroup.h"
#include "engine/layout/ScrollView.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "ui/graphics/ContentSizeFitterWithMax.h"
#include "ui/graphics/GradientGraphic.h"
#include "ui/graphics/SoftShadow.h"
#include "ui/lists/FixedItemList.h"
#include "ui/lists/ScrollRectExtensions.h"
#include "ui/lists/SmallList.h"

namespace zelkor {
namespace {

using ListsTest = GameTest;

Mesh Quad(const Rect& area)
{
    Mesh mesh;
    mesh.AddRect(area, {}, {}, {});
    return mesh;
}

TEST(MeshModifiers, AGradientSpansTheMeshUnlessThatIsFlat)
{
    GradientGraphic gradient(GradientGraphic::Direction::Vertical, {kBlack, kWhite});
    Mesh mesh = Quad({{0, -10}, {5, 30}});
    gradient.ModifyMesh(mesh);
    for (const Vertex& vertex : mesh.vertices)
        EXPECT_EQ(vertex.color, vertex.position.y < 0 ? kBlack : kWhite);

    // Both edges lie at y 7, so there is no height to divide by when placing a vertex in the
    // gradient.
    mesh = Quad({{0, 7}, {5, 7}});
    gradient.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices.at(0).color, kWhite);
}

TEST(MeshModifiers, ASoftShadowLaysItsCopiesUnderTheGraphic)
{
    // Six vertices become 36: five shadow copies, then the graphic itself. Index 24 begins the
    // fifth copy and index 30 the graphic, which comes last so that it is painted over the copies.
    std::vector<Vertex> corners(6, Vertex{.position = {100, 200}});
    SoftShadow().DropShadowEffect(corners);
    ASSERT_EQ(corners.size(), 36u);
    EXPECT_EQ(corners[0].position, Vec2(100, 200));
    EXPECT_FLOAT_EQ(corners[24].position.x, 101.6f);
    EXPECT_FLOAT_EQ(corners[24].position.y, 200.8f);
    EXPECT_FLOAT_EQ(corners[24].color.a, 25 / 255.f);
    EXPECT_EQ(corners[30].color, kWhite);
}

struct Row : Component, IListItem<std::string> {
    void SetData(const std::string& name) override { GetNode().SetName(name); }
    void Clear() override { GetNode().SetName("cleared"); }
};

void BuildRow(Node& root)
{
    root.SetSize({100, 100}).Add<Row>();
}

// Inactive children are skipped, so a hidden emptyContainer leaves no trace in the string.
std::string Names(const Node& parent)
{
    std::string names;
    for (const auto& child : parent.Children())
        names += child->IsActive() ? child->Name() + " " : "";
    return names;
}

TEST_F(ListsTest, ASmallListRebuildsItsItemsBeforeTheFooter)
{
    Node& node = Scene::Root().AddChild();
    auto& list = node.Add<SmallList<Row, std::string>>();
    list.itemTemplate = {"row", BuildRow};
    list.emptyContainer = &node.AddChild("empty");
    list.footer = &node.AddChild("footer");

    list.SetData({"a", "b"});
    const Handle<Row> first = list.items.at(0);
    // The argument is the list's own field, so SetData has to cope with a source it is about to
    // overwrite. The handle turning false shows that the old row was destroyed, not reused.
    list.SetData(list.data);
    EXPECT_FALSE(first);
    EXPECT_EQ(Names(node), "a b footer ");
    list.SetData({});
    EXPECT_EQ(Names(node), "empty footer ");
}

TEST_F(ListsTest, AFixedListFillsAsManyItemsAsItHas)
{
    Node& node = Scene::Root().AddChild();
    auto& list = node.Add<FixedItemList<Row, std::string>>();
    list.items = {&node.AddChild().Add<Row>(), &node.AddChild().Add<Row>()};
    list.SetData({"a", "b", "c"});
    EXPECT_EQ(Names(node), "a b ");
    // With two slots, the third text was dropped before; now the spare slot is cleared but stays
    // active.
    list.SetData({"d"});
    EXPECT_EQ(Names(node), "d cleared ");
}

TEST_F(ListsTest, FocusCentresAnItemAsFarAsTheContentAllows)
{
    Node& viewport = Scene::Root().AddChild().SetSize({300, 100});
    auto& view = viewport.Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.content = &viewport.AddChild();
    view.content->Add<LineLayout>(LineLayout::Direction::Row);
    auto& fitter = view.content->Add<ContentSizeFitterWithMax>();
    auto& list = view.content->Add<SmallList<Row, std::string>>();
    list.itemTemplate = {"row", BuildRow};
    list.SetData(std::vector<std::string>(10));

    // Ten rows of 100 make 1000 of content in a viewport reaching from -150 to 150. Row 6 can
    // reach the centre, but row 0 stops with its left edge at -150, so its centre is at -100, and
    // row 9 mirrors it.
    for (const auto& [index, x] : {std::pair{6, 0}, {0, -100}, {9, 100}}) {
        const Node& item = list.items.at(index)->GetNode();
        ScrollRectExtensions::FocusOnItem(view, item);
        EXPECT_NEAR(item.WorldPosition().x, x, 0.01) << index;
    }

    fitter.maxWidth = 450;
    fitter.Invalidate();
    game.Frame();
    EXPECT_EQ(view.content->Size(), Vec2(450, 100));
}

} // namespace
} // namespace zelkor
