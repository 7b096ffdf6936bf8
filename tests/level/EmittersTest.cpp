/*
 * Checks how the emitters weigh shapes for a board and deal names for the tray. The fixture swaps
 * the configuration for three small shapes, and the weights are read back from the log, since
 * Generate returns just the chosen names. Names waiting in the queue are dealt before new ones are
 * drawn. The last test loads the shipped shapes and checks their rotations.
 */
#include "level/emitters/Emitters.h"

#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "core/logs/Logs.h"
#include "core/math/RNG.h"
#include "scheme/config/BlocksConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Names = std::vector<std::string>;

// The first row sets the width, so there must be at least one row and none may be longer than it.
BoardMask Board(const Names& rows)
{
    BoardMask board(int(rows[0].size()), int(rows.size()));
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int col = 0; col < std::ssize(rows[row]); ++col) {
            if (rows[row][col] == '#')
                board.Occupy(col, row);
        }
    }
    return board;
}

struct EmittersTest : GameTest {
    EmittersTest()
    {
        const EmitterCoefData coefs{2, 3, 0.125f, 0.5f, {0.5f, 0.25f, 1, 0.5f, 2, 0.875f, 10}};
        Cfg::main = MainConfigData{};
        // The hard emitter gets no entry here, which a later test relies on.
        Cfg::main->coefs = {{"easy2", coefs}, {"perimeter2", coefs}};
        Cfg::blocks["dot"] = {"dot", {.cells = {"x"}}};
        Cfg::blocks["square"] = {"square", {.weight = {{"standard", 41}, {"revive", 7}}, .cells = {"xx", "xx"}}};
        Cfg::blocks["bar"] = {"bar", {.cells = {"xxx"}}};
        // The weights reach the tests through the log, so without these flags there would be
        // nothing to compare.
        Logs::isActive = EmitterBase::logsWeighing = true;
    }

    // Generate takes names off queue, so what is left carries over to the next call.
    Names Deal(const EmitterBase& emitter, int count) { return emitter.Generate(count, queue, board); }

    Names queue;
    /// The dot finishes no line. The square fits once, finishes one and touches 7 of 8 sides. The bar fits nowhere.
    BoardMask board = Board({"..##.", //
                             "..###", //
                             ".#.#.", //
                             "##..#", //
                             "..#.."});
};

TEST_F(EmittersTest, EachFamilyWeighsShapesByWhatTheyCouldDo)
{
    Deal(Easy2Emitter(), 3);
    EXPECT_TRUE(host.HasLogged("Block square break 1 lines. Have 1 positions"));
    // The bar fits nowhere and keeps an eighth of its 100, cut to 12.
    EXPECT_EQ(host.log.back().text, "totalWeight: 153, 100:dot, 41:square, 12:bar");

    // Fills the last gap of the top row, so the square now finishes two lines and its 41 is
    // tripled to 123.
    board.Occupy(4, 0);
    Deal(Easy2Emitter(), 3);
    EXPECT_EQ(host.log.back().text, "totalWeight: 235, 100:dot, 123:square, 12:bar");

    // The square's 0.875 lies exactly on a threshold, and takes the band above.
    Deal(Perimeter2Emitter(), 3);
    EXPECT_EQ(host.log.back().text, "totalWeight: 2236, 1000:dot, 1230:square, 6:bar");

    // The square's revive weight of 7 is tripled to 21, and the bar, which fits nowhere, is left
    // out.
    Deal(ReviveEmitter(), 3);
    EXPECT_EQ(host.log.back().text, "totalWeight: 121, 100:dot, 21:square");
}

TEST_F(EmittersTest, WaitingNamesComeFirstAndTheRestKeepWaiting)
{
    queue = {"a", "", "b", "c"};
    // Three waiting names fill all the slots, the empty one included, so the missing coefficients
    // are not needed yet.
    EXPECT_THAT(Deal(HardEmitter(), 3), ElementsAre("a", "", "b"));
    EXPECT_THAT(Deal(TestEmitter(), 2), ElementsAre("c", testing::AnyOf("dot", "square", "bar")));
    EXPECT_TRUE(queue.empty());
    EXPECT_THROW(Deal(HardEmitter(), 3), Error) << "it has no coefficients";
}

TEST_F(EmittersTest, EverySlotIsFilledWhateverTheBoardAndTheCatalogue)
{
    // With as many slots as shapes nothing repeats; five slots have to repeat some.
    EXPECT_THAT(Deal(Perimeter2Emitter(), 3), testing::UnorderedElementsAre("dot", "square", "bar"));
    EXPECT_THAT(Deal(Perimeter2Emitter(), 5), SizeIs(5));
    board = Board({"##", "##"});
    EXPECT_THAT(Deal(ReviveEmitter(), 3), SizeIs(3));
}

TEST_F(EmittersTest, EveryShippedShapeTurnsIntoTheShapeThatItNames)
{
    Cfg::ParseBlocksConfig();
    for (const auto& [name, shape] : Cfg::blocks) {
        const BlocksData& turned = Cfg::blocks.at(shape.rotate);
        EXPECT_EQ(turned.cells.size(), shape.cells.size()) << name;
        // A quarter turn sends (col, row) to (height - 1 - row, col), so in a shape of height 2
        // the cell (2, 0) goes to (1, 2). With equal cell counts, finding each cell proves that
        // the shapes are the same.
        for (const auto cell : shape.cells)
            EXPECT_TRUE(turned.HasCell(shape.height - 1 - cell.row, cell.col)) << name;
    }
}

} // namespace
} // namespace zelkor
