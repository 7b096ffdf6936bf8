/*
 * Checks the reading of piece entries, the checking of a whole level and the cutting of its board,
 * using a catalogue of two shapes in place of the game's own. Each faulty case departs from a
 * small level that passes, and is recognised by words of the error's message.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "scheme/config/BlocksConfigData.h"
#include "scheme/level/LevelData.h"
#include "scheme/level/LevelRules.h"
#include "scheme/level/PieceText.h"

namespace zelkor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The rules stand beneath the game's configuration: a catalogue of one's own serves.
Shapes Catalogue()
{
    Shapes shapes;
    shapes["dot"] = BlocksData("dot", {.cells = {{"x"}}});
    shapes["bar"] = BlocksData("bar", {.cells = {{"xx"}}});
    return shapes;
}

LevelData Level()
{
    return {.goals = {{"score", 0, 10}}, .cols = 2, .rows = 2, .field = {"r ", " B"}};
}

TEST(LevelRules, TheTrayAndTheWarehouseAreReadAgainstTheCatalogueTheyAreGiven)
{
    const Shapes shapes = Catalogue();
    EXPECT_EQ(PieceText::ReadEntry("bar,kgr", shapes), "bar,kgr");
    EXPECT_EQ(PieceText::ReadEntry("bar", shapes), "bar");
    EXPECT_EQ(PieceText::ReadEntry("s1,r", shapes), std::nullopt) << "a shape that this catalogue lacks";

    LevelData level = Level();
    // A null entry and a shape the catalogue lacks, "s1", do not make the level faulty, although
    // ReadEntry finds no piece for "s1,r".
    level.queue = {"dot", nullptr, "", "s1,rr", "bar,rr"};
    level.extraBlock = "dot,r";
    EXPECT_NO_THROW(CheckLevel(level, shapes));

    const std::pair<std::string_view, void (*)(LevelData&)> faults[] = {
        {"\"dot,rr\" does not match", [](LevelData& spoilt) { spoilt.extraBlock = "dot,rr"; }},
        {"\"bar,r?\" has an unknown", [](LevelData& spoilt) { spoilt.queue = {"bar,r?"}; }},
    };
    for (const auto& [words, spoil] : faults) {
        // A fresh level for each row keeps one fault from hiding the next.
        LevelData spoilt = Level();
        spoil(spoilt);
        EXPECT_THAT([&] { CheckLevel(spoilt, shapes); }, ThrowsMessage<Error>(HasSubstr(words)));
    }
}

TEST(LevelRules, TheBoardIsItsFirstRowsCutToItsWidth)
{
    LevelData level = Level();
    // With two columns and two rows, the "?" in the third column and the one in the third row are
    // cut off before they could be refused.
    level.field = {"r ?", " B", "?"};
    EXPECT_EQ(ReadBoard(level), (std::vector<std::vector<std::string>>{{"r", " "}, {" ", "B"}}));

    level.field = {"r ", "?B"};
    EXPECT_THAT([&] { ReadBoard(level); }, ThrowsMessage<Error>(HasSubstr("in place of \"?\"")));
    level.field = {"r "};
    EXPECT_THAT([&] { ReadBoard(level); }, ThrowsMessage<Error>(HasSubstr("a row of the field for each of its 2")));
}

} // namespace
} // namespace zelkor
