/*
 * Taps the debug buttons of the level panel, which is why both games start with `.debug = true`.
 */
#include "support/LevelTest.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

using LevelPanelDebugTest = LevelTest;

TEST_F(LevelPanelDebugTest, TheCompleteButtonWinsAnAdventureLevel)
{
    Start({.level = 5, .debug = true});
    // One red gem against a goal of 9, and no drop is made, so the win can come only from the
    // button.
    play.Adventure(MakeLevel({"R   ", "    ", "    ", "    "}, {"s1"}, {{"gem_red", 0, 9}}));
    game.Tap("completeBtn").WaitUntil([] { return UI::adventureCompletePanel.isShow; });
}

TEST_F(LevelPanelDebugTest, AClassicGameIsGivenPointsAndThenRunOutOfMoves)
{
    Start({.debug = true});
    play.Classic();
    game.Tap("completeBtn").Wait(1s);
    EXPECT_EQ(Points(), 100);

    game.Tap("noMovesBtn");
    EXPECT_EQ(Level().state, GameState::NoMoves);
}

} // namespace
} // namespace zelkor
