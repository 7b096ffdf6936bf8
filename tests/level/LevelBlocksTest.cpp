/*
 * Plays pieces against hand-written boards and checks what happens between press and landing, and
 * how new pieces are dealt. A test starts the game, loads a level made of text rows and queue
 * entries, acts through `play` or `game`, then reads `Level()`, `Field()` and `Tray()`. Snapping,
 * flying back and refills take game time, so their outcome can be read only after a wait.
 */
#include <map>

#include "app/Flags.h"
#include "engine/input/Input.h"
#include "level/LevelTheme.h"
#include "support/LevelTest.h"

namespace zelkor {
namespace {

class LevelBlocksTest : public LevelTest {
protected:
    static constexpr int kWarehouse = LevelDriver::kWarehouse;

    // A failed `ASSERT_TRUE` leaves this helper but not the test that called it.
    void PlayWithWarehouse(const Texts& rows, const Texts& queue)
    {
        Start({.level = 20});
        play.Classic(MakeLevel(rows, queue));
        ASSERT_TRUE(Tray().ActivateExtraBlock());
    }
};

TEST_F(LevelBlocksTest, ThePieceIsWithThePointerInTheSameFrame)
{
    Start();
    play.Classic(MakeLevel(Texts(8, "        "), {"s2"})).Hold(0, 3, 3);
    const Vec2 before = play.Piece(0).container->WorldPosition();
    Input::MovePointer(Input::PointerPosition() + Vec2(70, -30));
    game.Frame();
    // A single frame has run since the pointer moved, so a drag that eased towards the pointer
    // would still lag by more than 0.01.
    EXPECT_LT(glm::distance(play.Piece(0).container->WorldPosition(), before + Vec2(70, -30)), 0.01f);
}

TEST_F(LevelBlocksTest, APieceLandsOnTheNearestSquareOfABoardOfAnySize)
{
    Start();
    for (const auto& [cols, rows] : {std::pair(8, 8), {5, 6}, {12, 10}}) {
        play.Classic(MakeLevel(Texts(size_t(rows), std::string(size_t(cols), ' ')), {"s1,r", "s1,g", "s1,b"}));
        // Offsets are fractions of a square: 0.45 beyond the far corner still rounds back to that
        // corner.
        play.Hold(0, cols - 1, rows - 1, {0.45f, -0.45f});
        game.Release();
        EXPECT_EQ(Level().movesCount, 0) << "it snaps first";
        EXPECT_FALSE(Level().CanDragBlock());

        // 0.55 to the right is past halfway, so column 0 becomes 1, while 0.45 upwards leaves row
        // 0 as it is.
        play.Hold(1, 0, 0, {0.55f, 0.45f});
        game.Release().Wait(200ms);
        EXPECT_EQ(Field().GetCell(cols - 1, rows - 1)->cellType, "r");
        EXPECT_EQ(Field().GetCell(1, 0)->cellType, "g");
    }
}

TEST_F(LevelBlocksTest, HalfwayBetweenTwoSquaresTheEvenOneWins)
{
    Start();
    const auto side = float(play.Classic().Level().theme->cellSize);
    // Ties go to the even index: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0, where rounding away
    // from zero would give 3, 4 and -1. The y is negated because rows count downwards.
    for (const auto& [squares, nearest] : {std::pair(2.5f, 2), {3.5f, 4}, {-0.5f, 0}})
        EXPECT_EQ(Field().NearestAnchor(Vec2(squares, -squares) * side), (LevelPosition{nearest, nearest})) << squares;
}

TEST_F(LevelBlocksTest, APieceThatDoesNotFitFliesBackWhileAnotherCanBeTaken)
{
    Start();
    play.Classic(MakeLevel({"r   ", "    ", "    "}, {"s2,bbbb", "s1", "s1"})).Drop(0, 0, 0);
    EXPECT_EQ(host.audio.Count("Sounds/blockPlaceFailed"), 1);

    // No time has passed since the failed drop, so piece 0 is still on its way home and must
    // ignore the press.
    game.Press(play.Piece(0).GetNode());
    EXPECT_FALSE(Tray().IsDragging());
    game.Release().Press(play.Piece(1).GetNode());
    EXPECT_TRUE(play.Piece(1).isDragging);

    game.Wait(200ms);
    EXPECT_EQ(play.Piece(0).container->LocalPosition(), Vec2(0));
    EXPECT_EQ(play.Piece(0).GetUniqueName(), "s2,bbbb");
    EXPECT_EQ(Level().movesCount, 0);
}

TEST_F(LevelBlocksTest, ATapTurnsAPieceWithItsGemUntilTheNextMove)
{
    Start();
    play.Classic(MakeLevel(Texts(5, "     "), {"l_a,G r rr", "i2_a,bb", "s1"}));
    ASSERT_TRUE(Tray().ActivateRotation());
    EXPECT_FALSE(Tray().ActivateRotation());

    game.Tap(play.Piece(0).GetNode());
    // A clockwise quarter turn: the rows "G ", "r ", "rr" become "rrG", "r  ", because the left
    // column read from the bottom is the new top row. The gem moves with its square.
    EXPECT_EQ(play.Piece(0).GetUniqueName(), "l_b,rrGr  ");
    game.Press(play.Piece(0).GetNode()).Pause().Resume();
    EXPECT_EQ(play.Piece(0).blockName, "l_b") << "a pause is no tap";

    play.Drop(0, 0, 0);
    EXPECT_EQ(play.Rows().front(), "rrG  ");
    EXPECT_FALSE(Tray().isRotationMode);
    EXPECT_FALSE(play.Piece(1).isRotating);
}

TEST_F(LevelBlocksTest, TheWarehouseKeepsAPieceAndClosesWhenItIsPlayed)
{
    PlayWithWarehouse(Texts(5, "     "), {"", "i2_a,Gr", "", "s1", "s1", "s1"});
    // Parking takes the last piece out of the tray, so three new ones are dealt although no move
    // is counted.
    play.Park(1).WaitUntilPlayable();
    EXPECT_EQ(play.Piece(kWarehouse).GetUniqueName(), "i2_a,Gr");
    EXPECT_EQ(play.Piece(0).blockName, "s1") << "parking the last piece refills the tray";
    EXPECT_EQ(Level().movesCount, 0);

    // Both actions must change nothing: the slot is already taken, and column -3 is off the board,
    // so the parked piece returns to its slot.
    play.Park(0).Drop(kWarehouse, -3, 0).WaitUntilPlayable();
    EXPECT_EQ(play.Piece(0).blockName, "s1");
    EXPECT_EQ(play.Piece(kWarehouse).blockName, "i2_a");

    play.Drop(kWarehouse, 0, 0);
    EXPECT_EQ(play.Rows().front(), "Gr   ");
    EXPECT_FALSE(Tray().extraBlock->isOpened);
}

TEST_F(LevelBlocksTest, ParkingIsStuckOnlyWhenTheParkedPieceDoesNotFitEither)
{
    PlayWithWarehouse({"r  ", "   ", "  r"}, {"s1", "s3", "s3"});
    play.Park(0).WaitUntilPlayable();
    EXPECT_EQ(Level().state, GameState::Active);
    game.Tap("LevelPanel/backBtn");
    EXPECT_TRUE(play.Classic().IsActive()) << "resumed";

    // Here `s1` keeps the level playable until it is cleared by hand. After `s3` is parked, the
    // refill brings only more `s3`, and none fits, the parked one included.
    play.Classic(MakeLevel({"r  ", "   ", "  r"}, {"s3", "s1", "", "s3", "s3", "s3"}));
    Tray().ActivateExtraBlock();
    play.Piece(1).Clear();
    play.Park(0).WaitUntilPlayable();
    EXPECT_EQ(Level().state, GameState::NoMoves);
}

TEST_F(LevelBlocksTest, NewPiecesCarryOnlyGemsThatAreStillWanted)
{
    Start();
    play.Adventure(MakeLevel(Texts(8, "        "), {}, {{"gem_red", 5, 5}, {"gem_blue", 0, 5}}));
    std::map<int, int> refillsByGems;
    LevelController::skipAnimations = true;
    for (int refill = 0; refill < 300; ++refill) {
        Tray().RegenerateBlocks();
        int gems = 0;
        for (const LevelBlock* piece : Tray().list) {
            const auto blue = std::ranges::count(piece->cells, "B", &PieceCell::cellType);
            ASSERT_LE(blue, 1);
            // A piece holds its own colour plus at most one blue gem. A red gem, whose goal is
            // already met at 5 of 5, would break this sum.
            ASSERT_EQ(std::ranges::count(piece->cells, piece->color, &PieceCell::cellType) + blue, piece->cells.size());
            gems += int(blue);
        }
        ++refillsByGems[gems];
    }
    // Dealing is random, so the counts have margins: 195 of 300 is 65%, and 165 to 225 passes.
    EXPECT_NEAR(refillsByGems[3], 195, 30);
    EXPECT_NEAR(refillsByGems[2], 72, 25);
    EXPECT_GT(refillsByGems[0], 0);
}

TEST_F(LevelBlocksTest, TheEmitterFollowsTheReviveTheLevelTheDifficultyAndTheProgress)
{
    Start({.level = 12});
    MainConfigData& main = *Cfg::main;
    main.reviveEmitters = {{0, "revive"}, {1, "default"}};
    main.adventureEmitters = {{0, "easy2"}, {50, "default"}};
    main.classicEmitters = {{0, "easy3"}, {2, "hard"}};
    main.dynamicComplexity = DynamicComplexityData{12, {{"help", 0, 2, {{0, "perimeter"}}}}};
    Flags::dynamicComplexity = true;
    const auto emitter = [] { return Level().emitter->GetName(); };

    LevelData level = MakeLevel(Texts(5, "     "), Texts(3, "s1"), {{"score", 0, 4}});
    play.Classic(level).Drop(0, 0, 0);
    // One `s1` has been played, which is below the second entry's threshold of 2; the next drop
    // reaches it.
    EXPECT_EQ(emitter(), "easy3");
    play.Drop(1, 1, 0);
    EXPECT_EQ(emitter(), "hard");

    play.Adventure(level).Drop(0, 0, 0);
    // One point of the 4 wanted is 25% progress, below 50. The second drop makes it 50%, where
    // "default" resolves to the level's own emitter, "standard" when none is set.
    EXPECT_EQ(emitter(), "easy2");
    play.Drop(1, 1, 0);
    EXPECT_EQ(emitter(), "standard");

    Profile::adventure.data->currentLevelFails = 2;
    play.Adventure(level);
    EXPECT_EQ(emitter(), "perimeter");
    EXPECT_EQ(Level().complexityName, "help");

    level.defaultEmitter = "standard2";
    level.movesAfterRevive = 0;
    play.Adventure(level);
    // The revive table wins over the failure count set above. One move later its "default" entry
    // hands over to `defaultEmitter`.
    EXPECT_EQ(emitter(), "revive");
    play.Drop(0, 0, 0);
    EXPECT_EQ(emitter(), "standard2");
    Level().DebugChangeEmitter();
    EXPECT_EQ(emitter(), "standard");
}

} // namespace
} // namespace zelkor
