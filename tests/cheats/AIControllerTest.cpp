/*
 * Lets the automatic player loose on tiny boards and checks which move it picks, how it goes
 * through a whole adventure and what it reports at the end. ReportOn swaps the adventure for the
 * given levels and returns the text of the final panel. The tests of single moves call DoMove once
 * with animations skipped, and most then look at which pieces are gone.
 */
#include "cheats/AIController.h"

#include "engine/text/TextField.h"
#include "scheme/level/LevelReplacementData.h"
#include "support/LevelTest.h"

namespace zelkor {
namespace {

class AIControllerTest : public LevelTest {
protected:
    /// Makes these the whole adventure, and lets the automatic player through it.
    std::string ReportOn(const std::vector<LevelData>& levels)
    {
        Start({.debug = true});
        Cfg::main->levelsCount = int(levels.size());
        // A value of 0 means no repeats, so the run ends after the last of the given levels.
        Cfg::main->repeatStart = 0;
        // Replacements are keyed by the level number as text, beginning with "1".
        for (int number = 1; const LevelData& level : levels)
            Cfg::replacements->levels.OrCreate()[std::to_string(number++)] = level;
        play.Adventure();
        game.Tap("aiBtn").WaitFor("AdminTextAreaPanel/closeBtn", 120s);
        return game.Get("AdminTextAreaPanel/field").Get<TextField>().Text();
    }
};

TEST_F(AIControllerTest, PlaysLevelsInARowAndGivesUpOneThatStaysStuck)
{
    const Texts empty(4, "    ");
    const LevelData twoMoves = MakeLevel(empty, {"s1", "s1", "s1"}, {{"score", 0, 2}});
    // Each gap in this checkerboard is one cell wide, so s1 fits and the two by two s2 never does.
    // An attempt therefore ends after one move, which gives the average of 1 in the report.
    const LevelData stuck = MakeLevel({"r r ", " r r", "r r ", " r r"}, {"s1", "s2", "s2"});

    EXPECT_EQ(ReportOn({twoMoves, stuck, twoMoves}), "Level 1 retries 0 Average moves 2 complete!\n"
                                                     "?!?!?!?! Level 2 Average moves 1 cant pass\n"
                                                     "Level 3 retries 0 Average moves 2 complete!\n");
    // The level that was given up counts as passed over, not as an end: after three levels the
    // current one is 4.
    EXPECT_EQ(Profile::adventure.data->currentLevel, 4);
    EXPECT_FALSE(AIController::aiPlay);
    EXPECT_FALSE(LevelController::skipAnimations);
}

TEST_F(AIControllerTest, TheAverageCountsTheFailedAttemptsToo)
{
    Start({.debug = true});
    Cfg::main->levelsCount = 1;
    Cfg::main->repeatStart = 0;
    // A reference into the replacements, so assigning to it later changes the board of the next
    // attempt.
    LevelData& level = Cfg::replacements->levels.OrCreate()["1"];
    level = MakeLevel({"r r ", " r r", "r r ", " r r"}, {"s1", "s2", "s2"});
    play.Adventure();
    game.Tap("aiBtn").Wait(500ms);

    // The first attempt is stuck after 1 move, and the next one wins in 2. The average is (1 + 2)
    // / 2 = 1.5, with 1 retry.
    level = MakeLevel(Texts(4, "    "), {"s1", "s1", "s1"}, {{"score", 0, 2}});
    game.WaitFor("AdminTextAreaPanel/closeBtn");
    EXPECT_EQ(game.Get("AdminTextAreaPanel/field").Get<TextField>().Text(),
              "Level 1 retries 1 Average moves 1.5 complete!\n");
}

TEST_F(AIControllerTest, ALevelWhoseTimeRunsOutIsTriedAgain)
{
    Start();
    // The score is out of reach, so only the clock can end this level.
    play.Adventure(MakeLevel(Texts(8, "        "), {}, {{"score", 0, 1'000'000}, {"timepressing", 0, 2}}));
    AIController::ToggleAI();
    const auto passTime = [&] { game.Frame(1s); };
    passTime();
    // Read once the automatic player has begun, so that only the attempt after the timeout can add
    // to it.
    const int tries = Profile::adventure.data->triesCount;

    passTime();
    passTime();
    ASSERT_EQ(Level().state, GameState::TimeElapsed);
    game.Wait(700ms);
    EXPECT_EQ(Profile::adventure.data->triesCount, tries + 1);
    EXPECT_EQ(Profile::adventure.data->currentLevelFails, 0);
}

TEST_F(AIControllerTest, PrefersALineToASnugFit)
{
    Start();
    // The top left gap would hold s1 snugly between two filled cells. The s2 placed over the last
    // two columns completes the third row instead, and the line has to win.
    play.Adventure(MakeLevel({" r  ", "r   ", "rr  ", "    "}, {"s1", "s2", "s1"}));
    LevelController::skipAnimations = true;
    AIController::DoMove();

    EXPECT_EQ(Field().breakedLinesLastMove, 1);
    EXPECT_TRUE(LevelDriver::Piece(1).IsEmpty());
}

TEST_F(AIControllerTest, PlacesTheOnlyPieceThatFits)
{
    Start();
    // The fitting piece sits in the middle, so a player that simply took the first or the last
    // would fail.
    play.Adventure(MakeLevel({"r r ", " r r", "r r ", " r r"}, {"s2", "s1", "s2"}));
    LevelController::skipAnimations = true;
    AIController::DoMove();

    EXPECT_FALSE(LevelDriver::Piece(0).IsEmpty());
    EXPECT_TRUE(LevelDriver::Piece(1).IsEmpty());
}

TEST_F(AIControllerTest, OfEqualPiecesPlacesTheFirstInItsFirstCorner)
{
    Start();
    play.Adventure(MakeLevel(Texts(4, "    "), {"s1", "s1", "s1"}));
    LevelController::skipAnimations = true;
    AIController::DoMove();

    EXPECT_TRUE(LevelDriver::Piece(0).IsEmpty());
    EXPECT_FALSE(LevelDriver::Piece(1).IsEmpty());
    EXPECT_FALSE(Field().GetCell(0, 0)->isEmpty());
}

TEST_F(AIControllerTest, SendsAHeldPieceBackBeforeItMoves)
{
    Start();
    play.Adventure(MakeLevel({"rrr ", "    ", "    ", "    "}, {"s1", "s1", "s1"}));
    play.Hold(2, 1, 2);
    LevelController::skipAnimations = true;
    AIController::DoMove();
    EXPECT_FALSE(Level().blocks->IsDragging());
}

TEST_F(AIControllerTest, SwitchedOffBetweenLevelsItLeavesTheNextToThePlayer)
{
    Start();
    play.Adventure();
    AIController::ToggleAI();
    // The second toggle switches the player off before a frame has passed. Its report panel then
    // has to be closed, and the wait gives a move that shouldn't come time to show.
    AIController::ToggleAI();

    game.Tap("AdminTextAreaPanel/closeBtn").Wait(2s);
    EXPECT_EQ(Level().movesCount, 0);
}

} // namespace
} // namespace zelkor
