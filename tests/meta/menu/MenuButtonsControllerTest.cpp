/*
 * Checks how the menu shares out a few places among more buttons, and how the buttons wiggle one
 * after another. Buttons are made inside an inactive pool; the controller moves the active ones
 * under the place nodes and puts the others back. The first test covers the controller with its
 * wiggling, the second the animator by itself.
 */
#include "meta/menu/MenuButtonsController.h"

#include "meta/menu/MenuButton.h"
#include "support/BareStage.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

class MenuButtonsTest : public GameTest {
protected:
    std::vector<MenuButton*> MakeButtons(int count)
    {
        std::vector<MenuButton*> buttons;
        while (count-- > 0)
            buttons.push_back(&pool.AddChild().Add<MenuButton>());
        return buttons;
    }

    // Tells whether the button is turned at this very moment, so the tests have to look while its
    // turn lasts.
    static bool Wiggles(const MenuButton* button) { return button->GetNode().Rotation() != 0; }

    Node& stage = BareStage::Launch();
    Node& pool = stage.AddChild().SetActive(false);
};

TEST_F(MenuButtonsTest, ActiveButtonsTakeThePlacesInOrderAndTheRestWaitInThePool)
{
    auto& row = stage.Add<MenuButtonsController>();
    row.poolContainer = &pool;
    row.events = MakeButtons(4);
    row.offers = MakeButtons(1);
    // Four events share two places. The first is inactive, so events 1 and 2 get them and event 3
    // stays in the pool.
    row.eventPlaces = {&stage.AddChild().SetPosition({-400, 100}), &stage.AddChild()};
    row.offerPlaces = {&stage.AddChild()};
    row.events[0]->GetNode().SetActive(false);

    game.Frames(2);
    EXPECT_EQ(row.events[1]->GetNode().WorldPosition(), Vec2(-400, 100));
    EXPECT_EQ(row.events[2]->GetNode().Parent(), row.eventPlaces[1]);
    EXPECT_EQ(row.events[3]->GetNode().Parent(), &pool);
    EXPECT_EQ(row.offers[0]->GetNode().Parent(), row.offerPlaces[0]);

    // Frees a place: event 3 must come out of the pool into the second one, which event 2 held
    // until now.
    row.events[1]->GetNode().SetActive(false);
    game.Wait(4200ms);
    EXPECT_EQ(row.events[1]->GetNode().Parent(), &pool);
    EXPECT_EQ(row.events[3]->GetNode().Parent(), row.eventPlaces[1]);
    EXPECT_TRUE(Wiggles(row.events[2]));
    // The turns run across both groups: event 2 at the first look, event 3 half a second later,
    // and the offer after another half second.
    game.Wait(500ms);
    EXPECT_FALSE(Wiggles(row.offers[0]));
    game.Wait(500ms);
    EXPECT_TRUE(Wiggles(row.offers[0]));
}

TEST_F(MenuButtonsTest, TheAnimatorWigglesOnlyTheActiveButtonsInTurn)
{
    auto& animator = stage.Add<MenuButtonsAnimator>();
    animator.buttons = MakeButtons(3);
    animator.buttons[0]->GetNode().SetActive(false);

    game.Wait(4200ms);
    // The inactive button takes up no turn: button 1 is already wiggling at 4.2 s and button 2 at
    // 4.7 s.
    EXPECT_FALSE(Wiggles(animator.buttons[0]));
    EXPECT_TRUE(Wiggles(animator.buttons[1]));
    EXPECT_FALSE(Wiggles(animator.buttons[2]));
    game.Wait(500ms);
    EXPECT_TRUE(Wiggles(animator.buttons[2]));
}

} // namespace
} // namespace zelkor
