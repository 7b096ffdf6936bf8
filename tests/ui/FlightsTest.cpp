/*
 * Flies a scene node by the bare DoFly2D tween and by the FlyingItem component, sampling it at
 * chosen moments. The node hangs under a parent at (50, 50), so local and world positions differ.
 * Both tests count landings through the shared arrive handler.
 */
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "ui/flights/FlyingItem.h"
#include "ui/flights/TransformTweenExtensions.h"

namespace zelkor {
namespace {

using TransformTweenExtensions::DoFly2D;

struct FlightsTest : GameTest {
    Node& node = Scene::Root().AddChild().SetPosition({50, 50}).AddChild();
    int arrivals = 0;
    Handler<> arrive{WholeRun(), [this] { ++arrivals; }};
};

TEST_F(FlightsTest, AFlightBowsOutFromWhereItsNodeStandsWhenItStarts)
{
    // The interval leaves time to move the node to x 100, where the flight must then start.
    // Half-way to x 1100 it is at 600, plus a bow of 100 in x and -200 in y.
    Sequence(&node).AppendInterval(1).Append(DoFly2D(node, Vec2(1100, 0), 1, 0.2f, 0.1f, -1, {}, arrive));
    game.Wait(500ms);
    node.SetPosition({100, 0});
    game.Wait(1s);
    EXPECT_NEAR(node.Position().x, 100 + 500 + 100, 1);
    EXPECT_NEAR(node.Position().y, -200, 1);
    game.Wait(600ms);
    EXPECT_EQ(node.Position(), Vec2(1100, 0));

    // No distance, no bow. Destroying the node in mid-flight must keep arrivals at 1.
    DoFly2D(node, node.Position(), 1, 0.2f, 0.2f, 0, {}, arrive);
    game.Wait(500ms);
    EXPECT_NEAR(glm::distance(node.Position(), Vec2(1100, 0)), 0, 0.01);
    node.Destroy();
    game.Wait(1s);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(FlightsTest, AnItemDropsWaitsAndFliesToATargetInAnotherSpace)
{
    const Node& target = Scene::Root().AddChild().SetScale(2).AddChild().SetPosition({100, 300});
    auto& flying = node.Add<FlyingItem>();
    flying.shadow = &node.AddChild().Add<Image>();
    flying.item = &node.AddChild().Add<Image>();
    flying.drop = flying.fade = flying.rotation = true;
    flying.Fly(node, target, arrive);

    game.Wait(1s);
    EXPECT_NEAR(glm::length(node.Position()), 50, 0.01);
    game.Wait(1s);
    EXPECT_NEAR(node.Scale().x, 0.75, 0.01);
    EXPECT_NEAR(flying.item->Alpha(), 0.3, 0.01);
    EXPECT_NEAR(flying.shadow->Alpha(), 0.09, 0.01);
    EXPECT_NEAR(flying.shadow->GetNode().Position().y, -80, 0.1);
    game.Wait(1s);
    // The target's parent doubles (100, 300).
    EXPECT_EQ(node.WorldPosition(), Vec2(200, 600));
    EXPECT_NEAR(flying.item->GetNode().Rotation(), 140, 6);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace zelkor
