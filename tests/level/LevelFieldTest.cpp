/*
 * Checks the board's rules: scoring and combos, line breaking, the drag preview, boosters, and how
 * a level's texts become squares, keys, stars and bucks. Tests lay out a small board as text, make
 * one or a few drops, and compare points and `play.Rows()` with values worked out by hand. A digit
 * on the board is a rock that loses one with each break, so it shows how often a square was hit.
 * Item tests set the configuration before loading the level, because items are spread over the
 * board while it loads.
 */
#include "app/profile/AchievementsProgress.h"
#include "engine/graphics/Image.h"
#include "meta/starfall/StarfallManager.h"
#include "support/LevelTest.h"

namespace zelkor {
namespace {

class LevelFieldTest : public LevelTest {
protected:
    /// "+" for a previewed square and "#" for a highlighted one.
    static Texts Preview()
    {
        Texts rows(size_t(Field().rows));
        for (const FieldCell* cell : Field().cells) {
            const float alpha = cell->fakeView->Alpha();
            // Characters are appended, so this relies on `Field().cells` listing the squares of a
            // row from left to right.
            rows.at(size_t(cell->row)) += alpha == 1 ? '#' : alpha > 0 ? '+' : ' ';
        }
        return rows;
    }

    static auto CountOnBoard(std::string_view item)
    {
        return std::ranges::count(Field().cells, item, &FieldCell::item);
    }
};

TEST_F(LevelFieldTest, ACombosLinesAreMultipliedUntilThreeMovesBreakNone)
{
    struct Step {
        int col, row, score, multiplier, turns;
    };
    const Step steps[] = {
        {5, 0, 1 + 10, 1, 3}, {5, 1, 11 + 1 + 20, 2, 3}, {0, 0, 33, 2, 2},
        {1, 0, 34, 2, 1},     {5, 2, 34 + 1 + 30, 3, 3}, {2, 0, 66, 3, 2},
        {3, 0, 67, 3, 1},     {0, 1, 68, 0, 0},          {5, 3, 68 + 1 + 10, 1, 3},
    };
    Start();
    play.Classic(MakeLevel({"rrrrr ", "ggggg ", "bbbbb ", "yyyyy ", "      "}, Texts(12, "s1")));

    for (int move = 0; const Step& step : steps) {
        // `move` is increased here, so the failure message below counts moves from 1.
        play.Drop(move++ % 3, step.col, step.row);
        EXPECT_EQ(std::tuple(Points(), Field().comboMultiplier, Field().comboTurns),
                  std::tuple(step.score, step.multiplier, step.turns))
            << "move " << move;
    }
    // The sound follows the multiplier: it was 1 at the first and last breaks and 3 once.
    EXPECT_EQ(host.audio.Count("Sounds/linesBreaked_1"), 2);
    EXPECT_EQ(host.audio.Count("Sounds/linesBreaked_3"), 1);
}

TEST_F(LevelFieldTest, AdventureLinesAreNeverMultipliedAndTheLastTableEntryServesAnyMore)
{
    Start();
    LevelData level = MakeLevel({"  rr", "  rr", "g3 p", "gg  "}, {"s2", "s1", "s1"});
    level.comboMultiplier = 4;
    play.Adventure(level).Drop(0, 0, 0);

    // The 2x2 piece fills rows 0 and 1 and columns 0 and 1 at once. It scores 4 for its squares
    // and 50 for the four lines, and the level's multiplier of 4 adds nothing.
    EXPECT_EQ(Field().breakedLinesLastMove, 4);
    EXPECT_EQ(Points(), 4 + 50);
    EXPECT_EQ(play.Rows(), (Texts{"    ", "    ", " 2 p", "    "}));
    EXPECT_EQ(Profile::achievements.GetProgress("break4Lines")->value, 1);
}

TEST_F(LevelFieldTest, TheSquareWhereARowAndAColumnCrossBreaksOnce)
{
    Start();
    play.Classic(MakeLevel({"3 rr", " r  ", "r  b"}, {"d2_b", "s1"})).Drop(0, 0, 0);
    // The piece covers (1, 0) and (0, 1), completing row 0 and column 0. The rock at their
    // crossing goes from 3 to 2, where a break per line would leave 1.
    EXPECT_EQ(Points(), 2 + 30);
    EXPECT_EQ(play.Rows(), (Texts{"2   ", " r  ", "   b"}));
}

TEST_F(LevelFieldTest, ThePreviewFollowsThePieceAndLightsTheLinesItWouldComplete)
{
    Start();
    play.Classic(MakeLevel({"rr  ", "    ", "   b"}, {"c2_b", "s1", "s1"}));

    play.Hold(0, 2, 0);
    // The piece covers (2, 0), (3, 0) and (3, 1), which completes row 0 and, with the "b" below,
    // column 3. Whole lines light up, not just the piece's squares.
    EXPECT_EQ(Preview(), (Texts{"####", "   #", "   #"}));
    game.Pause().Resume();
    EXPECT_EQ(Preview(), Texts(3, "    "));
    EXPECT_EQ(Level().movesCount, 0);

    play.Hold(0, 1, 1);
    EXPECT_EQ(Preview(), (Texts{"    ", " ++ ", "  + "}));
    game.Pause().Resume();
    play.Hold(0, 1, 0);
    // Square (1, 0) is taken, so nothing is previewed, not even the squares that are free.
    EXPECT_EQ(Preview(), Texts(3, "    "));
}

TEST_F(LevelFieldTest, ADragThatBeginsOnTheLastDragsAnchorIsPreviewed)
{
    Start();
    play.Classic(MakeLevel({"r   ", "    ", "    "}, {"s3", "s1", "s1"}));
    // The first piece does not fit at (3, 2). The second is shown at the same anchor and must not
    // be mistaken for a repeat of the first call.
    Field().ShowFakeBlock(play.Piece(0), 3, 2);
    Field().TryPlaceBlock(play.Piece(0), 3, 2);
    Field().ShowFakeBlock(play.Piece(1), 3, 2);
    EXPECT_EQ(Preview().back(), "   +");
}

TEST_F(LevelFieldTest, AnEmptiedBoardIsWipedAndRefusesDragsMeanwhile)
{
    Start();
    play.Classic(MakeLevel({"rr ", "   ", "   "}, {"s1", "s1", "s1"})).Drop(0, 2, 0);
    game.Wait(1s);
    // The drop emptied the board, and the wipe that follows blocks dragging until it ends. The
    // score stays at 1 + 10.
    EXPECT_FALSE(Level().CanDragBlock());
    EXPECT_EQ(host.audio.Count("Sounds/curtainAnimation"), 2);

    play.WaitUntilPlayable();
    EXPECT_EQ(Preview(), Texts(3, "   "));
    EXPECT_EQ(Points(), 11);
}

TEST_F(LevelFieldTest, AnAcceptedPositionIsTheOnlyOne)
{
    Start();
    play.Classic(MakeLevel(Texts(4, "    "), {"", "s2,bbbb", ""}));
    Field().AcceptOnlyBlockPosition(1, 2);
    // The first drop is on free squares but not at the accepted anchor, so the piece returns to
    // the tray and can be dropped again.
    play.Drop(1, 0, 0).Drop(1, 1, 2);
    EXPECT_EQ(play.Rows(), (Texts{"    ", "    ", " bb ", " bb "}));
}

TEST_F(LevelFieldTest, LightningBreaksThreeSquaresButNoRockAndScoresNothing)
{
    Start({.level = 20});
    play.Adventure(MakeLevel({"r g ", "    ", "b y ", "    "}, {"s1"}));
    ASSERT_TRUE(Field().ApplyLightning());
    // Counts the occupied squares of a 4x4 board; the count is only right for boards of that size.
    const auto taken = [] { return 16 - std::ranges::count_if(Field().cells, &FieldCell::isEmpty); };
    game.Wait(600ms);
    // The strikes are spread over time: one square is gone after 600 ms and all three after a
    // second.
    EXPECT_EQ(taken(), 3);
    game.Wait(400ms);
    EXPECT_EQ(taken(), 1);
    EXPECT_EQ(Points(), 0);

    LevelData level = MakeLevel(Texts(4, "    "), {"s1"});
    play.Adventure(level);
    EXPECT_FALSE(Field().ApplyLightning());

    level.modifiers = {{"rocks", "0,0,2,2,1"}};
    play.Adventure(level);
    EXPECT_TRUE(Field().ApplyLightning());
    game.Wait(1s);
    // The 2x2 rock still covers its 4 squares, although the call above reported success. An empty
    // board, by contrast, is refused.
    EXPECT_EQ(taken(), 4);
}

TEST_F(LevelFieldTest, TheBoardsTextsAreReadAndWrittenBack)
{
    Start();
    Cfg::avatars->keysOnLevel = {0};
    play.withKeys = true;
    LevelData level = MakeLevel({"rk bG", "     ", "     ", "     "}, {"i2_a,rkr", "", "lost,rr", "c2_b,gG g", "s1"});
    level.modifiers = {
        {"rocks", "3,1,2,2,3,0,1,2,3,7,2,3,1,1,4"}, {"keys", "4,0"}, {"stars", "0,0"}, {"bucks", "3,0"}, {"ivy", "?"},
        {"bubbles", "  .                ."}};
    level.itemMixins = {"*", "k"};
    level.extraBlock = "lost,r";
    // The board is the first `rows` rows: what follows is never read.
    level.field->push_back("?");
    play.Adventure(level);

    const LevelData saved = *Profile::adventure.data->cachedLevel;
    Texts modifiers;
    for (const auto& [name, data] : *saved.modifiers)
        modifiers.push_back(*name + ":" + *data);
    // What does not apply to this level is left out when saving: stars, bucks, the unknown "ivy"
    // and the third rock. The "k" on the board joins the keys list as 1,0, and rocks are listed in
    // board order, top row first.
    EXPECT_EQ(modifiers, (Texts{"keys:1,0,4,0", "bubbles:  .                .", "rocks:0,1,2,3,7,3,1,2,2,3"}));
    EXPECT_EQ(saved.field->front(), "ry bG");
    EXPECT_EQ(*saved.queue, (std::vector<NullableText>{"i2_a,rkr", nullptr, "c2_b,gG g", "s1"}));
    EXPECT_EQ(*saved.itemMixins, Texts{"k"});
    EXPECT_TRUE(saved.extraBlock.IsNull());
    EXPECT_EQ(Field().GetAvatarsKeysLeft(), 4);
    EXPECT_FALSE(Field().GetCell(4, 2)->isEmpty());
}

TEST_F(LevelFieldTest, AMalformedLevelIsRefusedByName)
{
    Start({.level = 2});
    for (const auto& [words, spoil] : kLevelFaults) {
        LevelData level = MakeLevel(Texts(3, "   "));
        spoil(level);
        EXPECT_TRUE(play.Adventure(level).IsActive()) << "another level stands in";
        // `ElementsAre` with one matcher demands exactly one error per spoiled level, naming both
        // the level and the fault.
        EXPECT_THAT(host.TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Adventure level 2"),
                                                                           testing::HasSubstr(words))));
        game.Frames(2);
    }
}

TEST_F(LevelFieldTest, KeysTakePlainSquaresThenGemsAndTheRestComeInPieces)
{
    Start({.level = 7});
    play.withKeys = true;
    // Level 7 takes the middle entry, as 7 % 3 = 1 gives. Its 2 keys fit on the plain "r" and "g",
    // so the gem stays free.
    Cfg::avatars->keysOnLevel = {9, 2, 9};
    const LevelData level = MakeLevel({"rgB3", "    ", "    ", "    "}, Texts(6, "s1"));
    play.Adventure(level);
    EXPECT_EQ(CountOnBoard("k"), 2);
    EXPECT_FALSE(Field().GetCell(2, 0)->hasKey());

    Cfg::avatars->keysOnLevel = {7};
    play.Adventure(level);
    // Of 7 keys, 3 go on "r", "g" and the gem, none on the rock, and the other 4 are left to the
    // pieces.
    EXPECT_EQ(CountOnBoard("k"), 3);
    EXPECT_EQ(Tray().itemMixins, Texts{"k"});
    EXPECT_EQ(Tray().GetItemCount("k"), 4);
}

TEST_F(LevelFieldTest, StarsTakeTheSquaresThatTheKeysLeaveAndAreMixedOnlyOnce)
{
    Start({.level = 7});
    play.withKeys = StarfallManager::isOngoing = true;
    Cfg::avatars->keysOnLevel = {1};
    Cfg::starfall->starsOnLevel = {9, 6, 9};
    play.Adventure(MakeLevel({"rgB3", "    ", "    ", "    "}, Texts(6, "s1")));
    // One key leaves two usable squares for the 6 stars. The second pass reads the resumed level,
    // where mixing them in again would raise these counts.
    for (const char* when : {"fresh", "resumed"}) {
        EXPECT_EQ(CountOnBoard("k"), 1) << when;
        EXPECT_EQ(CountOnBoard("*"), 2) << when;
        EXPECT_EQ(Tray().itemMixins, Texts{"*"}) << when;
        EXPECT_EQ(Field().GetStarsLeft(), 6) << when;
        play.Adventure();
    }

    play.Classic(MakeLevel({"rgb ", "    "}));
    EXPECT_EQ(Field().GetStarsLeft(), 0);
}

TEST_F(LevelFieldTest, ABonusLevelGetsUpToFiveBucksAndOneInEveryPiece)
{
    // Bucks cover gems and rocks too, unlike keys: "rrG3" has 4 squares and gets 4. Six squares
    // still get 5, and an empty board gets none.
    const std::pair<std::string, int> boards[] = {{"rrrrrr ", 5}, {"rrG3   ", 4}, {"       ", 0}};
    Start();
    for (const auto& [row, bucks] : boards) {
        LevelData level = MakeLevel({row, "       "}, Texts(3, "s1"), {{"bonusbucks", 0, 50}});
        level.extraRules = ExtraRules::BonusLevel;
        play.Adventure(level);
        EXPECT_EQ(CountOnBoard("$"), bucks) << row;
        EXPECT_EQ(Tray().GetItemCount("$"), 3);
    }
}

} // namespace
} // namespace zelkor
