/*
 * Checks that a level can be built, and reads its field into squares on the way. `CheckLevel` runs
 * the parts in order: goals, board, modifiers, tray, emitter. Each part reports through `Require`,
 * which throws at the first failure, so later parts may rely on what earlier ones established.
 * `ReadBoard` is both a check and the reader whose result a builder uses. The two functions for
 * adventure goals stand apart: `CheckLevel` does not call them, and looks only at the number of
 * goals.
 */
#include "scheme/level/LevelRules.h"

#include <algorithm>
#include <cstdint>

#include "core/utils/ListExtensions.h"
#include "engine/base/Error.h"
#include "engine/text/Utf8.h"
#include "scheme/level/LevelData.h"
#include "scheme/level/PieceText.h"

namespace zelkor {
namespace {

using ListExtensions::Contains;

// Each of the six gem letters in BoardLetters has its goal here, so a new gem needs a new name in
// this list.
constexpr std::array<std::string_view, 11> kAdventureGoals = {
    "score",     "bubbles",  "rocks",      "timepressing", "bonusbucks", "gem_red",
    "gem_green", "gem_blue", "gem_yellow", "gem_orange",   "gem_purple",
};
/// The goals window presents them one by one, and the level waits for it.
constexpr std::size_t kMostGoals = 20;

// `what` completes the sentence "it lacks ...", so callers word it as the thing that should be
// there. They build it before the call, even when the check passes.
void Require(bool isThere, std::string_view what)
{
    if (!isThere)
        throw Error("it lacks {}", what);
}

// Expects a single letter, as `Squares` makes them, so the entry "10" of the numbers can never
// match here.
bool IsSquare(const std::string& letter)
{
    return letter == " " || Contains(BoardLetters::colors, letter) || Contains(BoardLetters::gems, letter) ||
           Contains(BoardLetters::numbers, letter) || Contains(BoardLetters::items, letter);
}

/// Whether a box of squares lies wholly on the board.
bool IsOnBoard(const LevelData& level, int col, int row, int cols, int rows)
{
    // The sums are taken in 64 bits, since a start near the largest int plus a width would
    // overflow an int. On a board of 8 columns, column 6 with width 2 ends at 8 and fits, and
    // width 3 ends at 9 and does not.
    return col >= 0 && row >= 0 && cols >= 1 && rows >= 1 && std::int64_t(col) + cols <= level.cols &&
           std::int64_t(row) + rows <= level.rows;
}

/// Each is checked whether its event is on or not, since that can change before the level is played.
void CheckModifiers(const LevelData& level)
{
    // A modifier of any other name passes unchecked.
    for (const auto& [name, data] : level.modifiers.OrEmpty()) {
        if (name == "bubbles") {
            // Relies on ReadBoard having bounded both sides first, so that the product is
            // positive. A board of 8 by 8 needs at least 64 characters, and more are accepted.
            Require(data.OrEmpty().size() >= std::size_t(level.cols * level.rows), "bubbles over each square");
        } else if (name == "rocks") {
            // Five numbers a rock: column, row, width, height and value. `Groups` itself throws
            // when the text is malformed.
            for (const auto& [col, row, width, height, value] : LevelData::Groups<5>(data.OrEmpty())) {
                // It would break at once, and take points off the goal.
                Require(value >= 1,
                        fmt::format("rocks of value 1 or more, where the one at {},{} has value {}", col, row, value));
                Require(IsOnBoard(level, col, row, width, height),
                        fmt::format("rocks on the board, where the one at {},{} is off the board", col, row));
            }
        } else if (name == "stars" || name == "keys" || name == "bucks") {
            // A pair is one square, so it is checked as a box of 1 by 1.
            for (const auto& [col, row] : LevelData::Groups<2>(data.OrEmpty()))
                Require(IsOnBoard(level, col, row, 1, 1),
                        fmt::format("{} on the board, not at {},{}", *name, col, row));
        }
    }
}

void CheckTray(const LevelData& level, const Shapes& shapes)
{
    // Each slot of a refill has a colour of its own.
    Require(level.numBlocks >= 1 && level.numBlocks <= std::ssize(BoardLetters::colors),
            fmt::format("a tray of 1 to {} slots in place of {} slots", BoardLetters::colors.size(), level.numBlocks));
    for (const std::string& mixin : level.itemMixins.OrEmpty()) {
        Require(Contains(BoardLetters::items, mixin) || Contains(BoardLetters::gems, mixin),
                "a known item in place of " + mixin);
    }
    // Called only for its errors: a faulty piece throws, while an entry that names no shape gives
    // nothing and passes.
    for (const NullableText& entry : level.queue.OrEmpty())
        PieceText::ReadEntry(entry.OrEmpty(), shapes);
    PieceText::ReadEntry(level.extraBlock.OrEmpty(), shapes);
}

bool IsEmitter(std::string_view name)
{
    return name == LevelData::kEmitterNotSet || std::ranges::count(kWeightedEmitters, name) ||
           std::ranges::count(kPlainEmitters, name);
}

} // namespace

// The board goes before the modifiers, because they are measured against `cols` and `rows`, which
// only ReadBoard has checked.
void CheckLevel(const LevelData& level, const Shapes& shapes)
{
    Require(!level.goals.IsNullOrEmpty() && level.goals->size() <= kMostGoals,
            fmt::format("1 to {} goals of a level", kMostGoals));
    ReadBoard(level);
    CheckModifiers(level);
    CheckTray(level, shapes);
    // A null emitter passes, but an empty text is no known name and fails.
    const std::string& emitter = level.defaultEmitter.OrEmpty();
    Require(level.defaultEmitter.IsNull() || IsEmitter(emitter), "a known emitter in place of " + emitter);
}

std::vector<std::vector<std::string>> ReadBoard(const LevelData& level)
{
    // Checked before anything else, since the sides become sizes and loop bounds below, where a
    // negative number would turn into a huge one.
    const auto isSide = [](int squares) { return squares >= 1 && squares <= BlocksData::kLargestSide; };
    Require(isSide(level.cols) && isSide(level.rows),
            fmt::format("a board of 1 to {} squares a side in place of {} by {}", BlocksData::kLargestSide, level.cols,
                        level.rows));
    const std::vector<NullableText>& field = level.field.OrEmpty();
    Require(std::ssize(field) >= level.rows, fmt::format("a row of the field for each of its {} rows", level.rows));

    std::vector<std::vector<std::string>> board;
    for (int row = 0; row < level.rows; ++row) {
        // Cutting drops the letters beyond `cols`, so the count below can only fail for a row that
        // is too short. A null row reads as empty and fails there as well.
        auto& squares = board.emplace_back(
            LevelData::Squares(Utf8::Cut(field[std::size_t(row)].OrEmpty(), std::size_t(level.cols))));
        Require(std::ssize(squares) == level.cols, fmt::format("{} squares in row {} of the field", level.cols, row));
        for (const std::string& square : squares)
            Require(IsSquare(square), fmt::format("a square that the board knows in place of \"{}\"", square));
    }
    return board;
}

// The name is checked first, so an unknown goal is reported as such whatever its number.
void CheckAdventureGoal(std::string_view name, int required)
{
    Require(IsAdventureGoal(name), fmt::format("a goal that is counted in place of {}", name));
    Require(required > 0, fmt::format("a goal that can be reached, where {} asks for {}", name, required));
}

bool IsAdventureGoal(std::string_view name)
{
    return std::ranges::count(kAdventureGoals, name) > 0;
}

} // namespace zelkor
