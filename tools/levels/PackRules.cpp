/*
 * Checks a whole adventure against the rules for its packs and words each breach as a sentence.
 * The rules walk the levels in ascending number, which the map ensures, and read a level through a
 * summary of its board, built afresh from its rows and modifiers. They share no state, but two of
 * them judge a level by those before it. A breach does not end a check, so one run gathers them
 * all.
 */
#include "levels/PackRules.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace zelkor::PackRules {
namespace {

constexpr int kBonusEvery = 15;
constexpr int kStandardSide = 8;
// Must equal the number of entries in the table in KindsOn, since the adventure has to mix exactly
// that many.
constexpr std::size_t kKinds = 6;

// Takes the first modifier of that name; an absent one gives an empty text, which counts and
// parses as nothing.
std::string Modifier(const LevelData& level, std::string_view name)
{
    for (const CellModifierData& modifier : level.modifiers.OrEmpty()) {
        if (modifier.name == name)
            return modifier.data.OrEmpty();
    }
    return {};
}

/// What a level's board holds at the start.
struct Board {
    explicit Board(const LevelData& level)
    {
        for (const NullableText& row : level.field.OrEmpty())
            squares += row.OrEmpty();
        for (const char square : squares) {
            outline += square == ' ' ? ' ' : '#';
            counterHits += std::isdigit(static_cast<unsigned char>(square)) ? square - '0' : 0;
        }
        bubbles = int(std::ranges::count(Modifier(level, "bubbles"), '.'));

        std::string numbers = Modifier(level, "rocks");
        std::ranges::replace(numbers, ',', ' ');
        std::istringstream rocks(numbers);
        // Five numbers make a rock, and the loop ends when five more cannot be read.
        for (int col, row, width, height, value; rocks >> col >> row >> width >> height >> value;) {
            rockHits += value;
            // The index follows the joined rows. On a board 8 wide, a 2 by 2 rock at column 2, row
            // 3 has its last square, i = 3, at (3 + 1) * 8 + 2 + 1 = 35. An index past the end of
            // the outline throws.
            for (int i = 0; i < width * height; ++i)
                outline.at(std::size_t((row + i / width) * level.cols + col + i % width)) = '#';
        }
    }

    std::string squares;
    /// A mark for each taken square, row after row.
    std::string outline;
    int counterHits = 0;
    int rockHits = 0;
    int bubbles = 0;
};

// An absent goal and one that asks for 0 look the same, so callers can compare with an empty board
// without a special case.
int Required(const LevelData& level, std::string_view name)
{
    for (const GoalData& goal : level.goals.OrEmpty()) {
        if (goal.name == name)
            return goal.required;
    }
    return 0;
}

std::set<std::string> KindsOn(const LevelData& level)
{
    const Board board(level);
    const std::pair<const char*, bool> kinds[] = {
        {"gems", std::ranges::any_of(board.squares, [](char square) { return std::isupper(square); })},
        {"counters", board.counterHits > 0},
        {"rocks", board.rockHits > 0},
        {"bubbles", board.bubbles > 0},
        {"time", Required(level, "timepressing") > 0},
        {"size", level.cols != kStandardSide}};
    std::set<std::string> present;
    for (const auto& [kind, isThere] : kinds) {
        if (isThere)
            present.insert(kind);
    }
    return present;
}

// Gathers the rows and columns that have a blank square; a full one is missing from its set. On an
// 8 by 8 board with one full column that leaves 8 + 7 = 15, which differs from 16.
bool StartsWithAFullLine(const LevelData& level, const std::string& outline)
{
    std::set<int> openRows;
    std::set<int> openCols;
    for (int i = 0; i < std::ssize(outline); ++i) {
        if (outline[std::size_t(i)] == ' ') {
            openRows.insert(i / level.cols);
            openCols.insert(i % level.cols);
        }
    }
    return std::ssize(openRows) + std::ssize(openCols) != level.rows + level.cols;
}

/// A sentence that names the level and the rule that it breaks.
std::string Breach(int number, std::string_view what, std::string_view rule)
{
    return fmt::format("level {} {}, where {}", number, what, rule);
}

} // namespace

std::vector<std::string> BoardsAreFreshAndOpen(const Adventure& levels)
{
    std::vector<std::string> breaches;
    std::map<std::string, int> firstWith;
    for (const auto& [number, level] : levels) {
        const std::string outline = Board(level).outline;
        // An outline seen before keeps its entry, so if levels 3, 7 and 9 share one, 7 and 9 are
        // both reported against 3. A new outline gives back the level's own number.
        if (const int first = firstWith.emplace(outline, number).first->second; first != number)
            breaches.push_back(
                Breach(number, fmt::format("has the board of level {}", first), "no two boards are alike"));
        if (StartsWithAFullLine(level, outline))
            breaches.push_back(Breach(number, "starts with a full line", "no board starts with one"));
    }
    return breaches;
}

std::vector<std::string> KindsArriveAloneAndMixLater(const Adventure& levels)
{
    constexpr std::string_view kRule = "each kind comes first on a level of its own";
    std::vector<std::string> breaches;
    std::set<std::string> known;
    std::set<std::string> mixed;
    for (const auto& [number, level] : levels) {
        const std::set<std::string> kinds = KindsOn(level);
        if (number == 1 && !kinds.empty())
            breaches.push_back(
                Breach(number, fmt::format("holds {}", fmt::join(kinds, ", ")), "level 1 holds nothing but blocks"));
        // Only a level with exactly one kind makes that kind known. One that first turns up in a
        // mix stays unknown, and later mixes with it are reported too until a level holds it
        // alone.
        if (kinds.size() == 1)
            known.insert(*kinds.begin());
        else
            mixed.insert(kinds.begin(), kinds.end());
        std::vector<std::string> early;
        // Both inputs must be sorted alike, as two sets are. A kind that stands alone was added to
        // the known ones just above, so it is not early here.
        std::ranges::set_difference(kinds, known, std::back_inserter(early));
        if (!early.empty())
            breaches.push_back(Breach(
                number, fmt::format("mixes in {}, which no level before it held alone", fmt::join(early, " and ")),
                kRule));
    }
    if (mixed.size() != kKinds)
        breaches.push_back(fmt::format("the adventure mixes only {} of the {} kinds ({}), where each is mixed later",
                                       mixed.size(), kKinds, fmt::join(mixed, ", ")));
    return breaches;
}

std::vector<std::string> GoalsFitTheBoards(const Adventure& levels)
{
    constexpr std::string_view kRule = "the goals ask for what the board holds";
    std::vector<std::string> breaches;
    for (const auto& [number, level] : levels) {
        const Board board(level);
        const auto expect = [&](std::string_view goal, int wanted) {
            if (const int required = Required(level, goal); required != wanted)
                breaches.push_back(Breach(
                    number, fmt::format("asks for {} {} where its board holds {}", required, goal, wanted), kRule));
        };
        // Counters and rocks share one goal: counters of 2 and 3 beside a rock of 5 must be asked
        // for as 10. Asking for too much is a breach just like asking for too little.
        expect("rocks", board.counterHits + board.rockHits);
        expect("bubbles", board.bubbles);
        // The tray brings more gems of the colours that are asked for.
        for (const std::string color : {"red", "green", "blue", "yellow", "orange", "purple"}) {
            const bool isOnBoard = std::ranges::count(board.squares, std::toupper(color[0])) > 0;
            if ((Required(level, "gem_" + color) > 0) != isOnBoard)
                breaches.push_back(
                    Breach(number,
                           fmt::format("{} {} gems",
                                       isOnBoard ? "holds but does not ask for" : "asks for but does not hold", color),
                           kRule));
        }

        const bool isBonusPlace = number % kBonusEvery == 0;
        // The extra rule and the goal must both agree with the level's place, and one breach
        // covers either or both.
        if ((level.extraRules == ExtraRules::BonusLevel) != isBonusPlace ||
            (Required(level, "bonusbucks") > 0) != isBonusPlace)
            breaches.push_back(Breach(number,
                                      isBonusPlace ? "is not a bonus level with bonus bucks"
                                                   : "is a bonus level or asks for bonus bucks",
                                      "every fifteenth level, and no other, is a bonus level"));
    }
    return breaches;
}

std::vector<std::string> Breaches(const Adventure& levels)
{
    std::vector<std::string> breaches;
    for (const auto rule : {BoardsAreFreshAndOpen, KindsArriveAloneAndMixLater, GoalsFitTheBoards})
        std::ranges::move(rule(levels), std::back_inserter(breaches));
    return breaches;
}

} // namespace zelkor::PackRules
