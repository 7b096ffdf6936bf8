/*
 * Plays small boards through the real level panel and checks what happens to the views in the
 * cells when they break. A break empties the square at once, while the prize flies on and reaches
 * its goal later, so the tests look both right after Break and again after a wait. Handles tell
 * whether a view still exists. The remaining tests cover how the board is laid out, how many draw
 * calls a busy break costs and how theme entries are looked up.
 */
#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/cells/BubbleView.h"
#include "level/cells/CellNumberView.h"
#include "level/cells/RockView.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/goals/AvatarKeysGoal.h"
#include "level/goals/GoalView.h"
#include "level/goals/LevelGoals.h"
#include "level/goals/StarGoal.h"
#include "level/tray/LevelBlock.h"
#include "meta/starfall/StarfallManager.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

// Waiting this long lets a prize that was just released land and be counted.
constexpr TimeSpan kLongestFlight = 1800ms;

class CellViews : public GameTest {
protected:
    CellViews() { game.StartWith({.level = 13}); }

    /// A board of four by four with that top row.
    static LevelData Board(const std::string& top, std::vector<GoalData> goals = {})
    {
        return MakeLevel({top, "    ", "    ", "    "}, {"s1", "s1", "s1"}, std::move(goals));
    }

    /// As a saved level, into which no items are mixed.
    void Open(const LevelData& level, bool duringEvents = false)
    {
        // Both flags are static and are written on each call, so a true from an earlier Open does
        // not linger. They are set before Show, so the level is built with them in place.
        LevelController::isAvatarsWasActive = StarfallManager::isOngoing = duringEvents;
        UI::mainMenuPanel.Close();
        LevelPanel::Show(level, true, GameMode::Adventure);
        play.WaitUntilPlayable();
    }

    static LevelPanel& Level() { return LevelDriver::Level(); }
    static FieldCell& Cell(int col, int row = 0) { return *Level().field->GetCell(col, row); }
    static GoalView& Goal(std::string_view name) { return *Level().goals->GetGoal(name); }

    LevelDriver play{game};
};

TEST_F(CellViews, AGemFreesItsSquareAtOnceAndCountsWhenItLands)
{
    Open(Board("R   ", {{"gem_red", 0, 5}}));
    // A handle turns false once its view is destroyed, where a plain reference would dangle.
    const Handle<CellView> gem = Cell(0).view;
    Cell(0).Break();
    EXPECT_EQ(Goal("gem_red").current, 0);
    // A prize in flight is held in floatingPoints and moves to current when it lands.
    EXPECT_EQ(Goal("gem_red").floatingPoints, 1);
    EXPECT_TRUE(Profile::achievements.GetProgress(AchievementsProgress::CollectCrystals));

    // The drop lands on the square that the gem has just left, which proves that a gem still in
    // flight does not block it.
    play.Drop(0, 0, 0);
    game.Wait(kLongestFlight);
    EXPECT_EQ(Goal("gem_red").current, 1);
    EXPECT_EQ(Goal("gem_red").floatingPoints, 0);
    EXPECT_FALSE(gem);
    EXPECT_TRUE(Cell(0).view) << "the block that was placed under the flying gem";
}

TEST_F(CellViews, WithoutAnimationsEveryPrizeCountsAtOnce)
{
    LevelData level = Board("Rk*$", {{"gem_red", 0, 5}, {"bonusbucks", 0, 5}});
    // The bonus rules let the buck count, and the events passed to Open do the same for the key
    // and the star. Without them these prizes merely break, as the next test shows.
    level.extraRules = ExtraRules::BonusLevel;
    Open(level, true);
    // Set after Open, so it is the breaks that run without animation.
    LevelController::skipAnimations = true;
    for (int col = 0; col < 4; ++col) {
        const Handle<CellView> view = Cell(col).view;
        Cell(col).Break();
        // No frame has run since Break, so the view has to be gone by the time that call returns.
        EXPECT_FALSE(view) << col;
    }
    EXPECT_EQ(Goal("gem_red").current, 1);
    EXPECT_EQ(Goal("bonusbucks").current, 1);
    EXPECT_EQ(Level().GetCollectedCount("bucks"), 1);
    EXPECT_EQ(Level().goals->keysGoal->currentKeys, 1);
    EXPECT_EQ(Level().goals->starGoal->currentStars, 1);
}

TEST_F(CellViews, APrizeThatTheLevelDoesNotCountJustBreaks)
{
    Open(Board("Rk*$"));
    for (int col = 0; col < 4; ++col) {
        const Handle<CellView> view = Cell(col).view;
        Cell(col).Break();
        EXPECT_TRUE(Cell(col).isEmpty()) << col;
        EXPECT_FALSE(view) << col;
    }
    // A prize that was wrongly sent flying would have landed by now and shown up in collected.
    game.Wait(kLongestFlight);
    EXPECT_TRUE(Level().collected.empty());
}

TEST_F(CellViews, ABuckInTheAirIsAlreadyInTheSaveAndIsCollectedOnce)
{
    LevelData level = Board("$   ", {{"bonusbucks", 0, 5}});
    level.extraRules = ExtraRules::BonusLevel;
    Open(level);
    Cell(0).Break();
    // Read before any frame has run: the buck is saved at the break and does not depend on the
    // landing.
    EXPECT_EQ(Level().GetLevelData()->collected->ValueOr("bucks", 0), 1);

    game.Wait(kLongestFlight);
    EXPECT_EQ(Goal("bonusbucks").current, 1);
    // The landing raises the goal but must not add to the saved count again.
    EXPECT_EQ(Level().GetCollectedCount("bucks"), 1);
}

TEST_F(CellViews, StarsThatBreakTogetherMakeOneSound)
{
    Open(Board("*** "), true);
    Cell(0).Break();
    Cell(1).Break();
    game.Wait(1500ms);
    // Two stars share one sound, though each is still counted: the goal stands at 3 in the end.
    EXPECT_EQ(host.audio.Count("Sounds/starBreakBlock"), 1);

    const Handle<CellView> last = Cell(2).view;
    Cell(2).Break();
    game.Wait(kLongestFlight + 1s);
    EXPECT_EQ(host.audio.Count("Sounds/starBreakBlock"), 2);
    EXPECT_EQ(Level().goals->starGoal->currentStars, 3);
    EXPECT_FALSE(last);
}

TEST_F(CellViews, ACounterWearsDownAndLightsUpOnlyBeforeItsLastBreak)
{
    Open(Board("3   ", {{"rocks", 0, 9}}));
    // The reference is held across the breaks because the same view stays until the last one. It
    // is not touched after that.
    auto& view = dynamic_cast<CellNumberView&>(*Cell(0).view);
    // The counter goes 3, 2, 1 in the cell type and on the label alike. Highlight is asked for
    // each time, but lights up just when one break is left.
    for (const int left : {2, 1}) {
        Cell(0).Break();
        Cell(0).Highlight("r");
        EXPECT_EQ(Cell(0).cellType, std::to_string(left));
        EXPECT_EQ(view.counterLabel->Text(), std::to_string(left));
        EXPECT_EQ(view.bgImage->GetSprite() == Level().theme->numberFragile, left == 1);
        EXPECT_EQ(view.highlightImage->GetNode().IsActive(), left == 1);
    }
    Cell(0).Break();
    EXPECT_TRUE(Cell(0).isEmpty());
    // Each break of the counter is worth a point, so a 3 gives three.
    EXPECT_EQ(Goal("rocks").current, 3);
}

TEST_F(CellViews, ARockLosesAPointForEachLineButNoMoreThanItHas)
{
    LevelData level = Board("    ", {{"rocks", 0, 9}});
    // A rock over the first two columns and rows, with 5 points.
    level.modifiers = {{"rocks", "0,0,2,2,5"}};
    Open(level);
    // Marks the first count rows and the first count columns across the rock. All marks are set
    // before any cell breaks, so the rock knows every line that hits it. Two of its cells lie on
    // each line, yet a line costs it one point.
    const auto breakLines = [](int count) {
        for (int line = 0; line < count; ++line) {
            for (int along = 0; along < 2; ++along) {
                Cell(along, line).MarkToBreak(line, false);
                Cell(line, along).MarkToBreak(line, true);
            }
        }
        for (FieldCell* cell : Level().field->cells)
            cell->BreakMarked();
    };

    // One row and one column: 5 - 2 leaves 3.
    breakLines(1);
    EXPECT_EQ(Cell(1, 1).rock->counterLabel->Text(), "3");
    // Four lines hit a rock that has 3 points left, so the goal stops at 5 and not at 2 + 4.
    breakLines(2);
    EXPECT_EQ(Goal("rocks").current, 5);
    EXPECT_TRUE(Level().field->IsFullEmpty());
}

TEST_F(CellViews, ABubbleIsSeenToPopAndThenGoes)
{
    LevelData level = Board("r   ", {{"bubbles", 0, 2}});
    // One character for each of the 16 squares; the dot puts a bubble on the first.
    level.modifiers = {{"bubbles", "." + std::string(15, ' ')}};
    Open(level);
    const Handle<BubbleView> bubble = Cell(0).bubbleView;
    Cell(0).Break();
    game.Frame();
    EXPECT_TRUE(bubble);
    game.Wait(1s);
    EXPECT_FALSE(bubble);
}

TEST_F(CellViews, AnyBoardFitsTheScreenAndADraggedPieceHasItsScale)
{
    for (const auto& [cols, rows] : {std::pair<size_t, size_t>{6, 6}, {10, 10}, {6, 10}, {10, 7}}) {
        // The inner braces repeat one blank row as many times as there are rows.
        play.Adventure(MakeLevel({rows, std::string(cols, ' ')}, {"i5_a", "i5_b", "s1"}));
        const Rect board = Level().field->container->WorldRect();
        EXPECT_LT(board.max.x, Level().GetNode().WorldRect().max.x);
        // The board is centred on x = 0, so its left edge mirrors its right one.
        EXPECT_NEAR(board.min.x, -board.max.x, 0.1f);
        EXPECT_GT(board.min.y, game.Get("tray").WorldRect().max.y);
        for (const int slot : {0, 1}) {
            const LevelBlock& piece = LevelDriver::Piece(slot);
            EXPECT_TRUE(piece.GetNode().WorldRect().Contains(piece.cells.back().view->GetNode().WorldRect().max));
        }

        play.Hold(2, 3, 4);
        // Copied while the piece is still held, so it can also be compared with the placed cell
        // after the release.
        const Rect held = LevelDriver::Piece(2).cells.at(0).view->GetNode().WorldRect();
        // Comparing both corners checks the place and the scale together.
        EXPECT_LT(glm::distance(held.min, Cell(3, 4).GetNode().WorldRect().min), 0.1f);
        EXPECT_LT(glm::distance(held.max, Cell(3, 4).GetNode().WorldRect().max), 0.1f);
        game.Release().Wait(1s);
        EXPECT_LT(glm::distance(held.min, Cell(3, 4).view->GetNode().WorldRect().min), 0.1f);
    }
}

TEST_F(CellViews, ABusyBreakTakesFewDrawCalls)
{
    // The top row and the last column lack just their shared corner, so one drop at (7, 0) breaks
    // both.
    LevelData level =
        MakeLevel({"RGBY*k2 ", "rgbtyop3", "O1P*k95b", "       R", "       *", "       k", "       G", "       1"},
                  {"s1", "s3", "i5_a"}, {{"gem_red", 0, 9}, {"gem_green", 0, 9}, {"rocks", 0, 30}});
    level.modifiers = {{"rocks", "0,4,3,3,5"}, {"bubbles", std::string(64, '.')}};
    Open(level, true);
    play.Drop(0, 7, 0);
    game.Wait(200ms);
    // Makes sure that the draw calls are counted in the middle of the double break and not on a
    // board at rest.
    ASSERT_EQ(Level().field->breakedLinesLastMove, 2);

    DrawList list;
    list.Build();
    RecordProperty("drawCalls", int(list.Batches().size()));
    EXPECT_LE(list.Batches().size(), 30u);
}

TEST(LevelTheme, GivesTheFirstEntryOfANameAndRefusesAnUnknownOne)
{
    LevelTheme theme;
    theme.gems = {{"gem_red"}, {"gem_blue"}, {"gem_blue"}};
    theme.rockTemplates = {{2, 3, {}}};
    // Addresses are compared because the two blue entries have equal names; the first one has to
    // win.
    EXPECT_EQ(&theme.GetGemTheme("gem_blue"), &theme.gems[1]);
    EXPECT_THROW(theme.GetGemTheme("Gem_red"), Error);
    EXPECT_NE(theme.FindRockTheme(2, 3), nullptr);
    // An unknown rock gives null where an unknown gem throws, and 2 by 3 is not the same as 3 by
    // 2.
    EXPECT_EQ(theme.FindRockTheme(3, 2), nullptr);
}

} // namespace
} // namespace zelkor
