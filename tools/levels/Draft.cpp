/*
 * Turns a drawing into a playable level: its rocks, counters, bubbles and gems, then the goals
 * that ask for them, then JSON. From adds these features to a plain ornament and gives up when one
 * does not fit, so its caller has to be ready to try another drawing. AsDrawn reads them from a
 * board drawn by hand and refuses nothing. Both end in SetGoals, which counts what is on the board
 * and so must run after every change to it.
 */
#include "levels/Draft.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "core/math/RNG.h"

namespace zelkor {
namespace {

// Above this many squares a colour is thinned out by Replace instead of being changed completely.
constexpr int kMostAccents = 10;
constexpr int kFewestBubbles = 6;
constexpr int kMostBubbles = 24;
// An X in a drawing carries no number, so every drawn rock gets this one.
constexpr int kDrawnRockValue = 4;
constexpr int kScoreStep = 10;

const std::map<char, std::string> kGemGoals = {{'R', "gem_red"},    {'G', "gem_green"},  {'B', "gem_blue"},
                                               {'Y', "gem_yellow"}, {'O', "gem_orange"}, {'P', "gem_purple"}};

int Count(const Drawing& drawing, char square)
{
    int count = 0;
    for (const std::string& row : drawing)
        count += int(std::ranges::count(row, square));
    return count;
}

/// The plain colours on the board, the rarest last: those are a drawing's accents.
std::string ColorsByUse(const Drawing& drawing)
{
    std::string colors = "rgbtyop";
    std::erase_if(colors, [&](char color) { return Count(drawing, color) == 0; });
    // The sort is stable, so equal counts keep the order of the string above. With 6 r, 12 b and
    // 12 y the result is "byr", and callers take the r from the back.
    std::ranges::stable_sort(colors, std::greater(), [&](char color) { return Count(drawing, color); });
    return colors;
}

/// Where the colour is plentiful only every other square changes, in a way that keeps the drawing symmetric.
int Replace(Drawing& drawing, char color, char replacement)
{
    const bool isPlentiful = Count(drawing, color) > kMostAccents;
    const int last = int(drawing.size()) - 1;
    for (int row = 0; row <= last; ++row) {
        for (int col = 0; col <= last; ++col) {
            // Distances are taken to the nearest edges, so mirrored squares share one answer. On a
            // side of 8, column 1 and column 6 of the top row both give 1 and are spared, while
            // the corners give 0 and change.
            const bool isSpared = isPlentiful && (std::min(row, last - row) + std::min(col, last - col)) % 2 == 1;
            if (drawing[row][col] == color && !isSpared)
                drawing[row][col] = replacement;
        }
    }
    // Counts every square that now holds the replacement, including any that held it before.
    return Count(drawing, replacement);
}

std::vector<Draft::Rock> PlaceRocks(int side, IRNG& random)
{
    const int width = random.IntRange(2, 3);
    const int height = random.IntRange(2, 3);
    const int value = random.IntRange(2, width + height - 1);
    // A single rock can stand in the middle only if the columns left over split evenly: on a side
    // of 8 a width of 2 fits at column 3, a width of 3 does not. It is worth 2 more, as it has no
    // twin.
    if ((side - width) % 2 == 0 && RNG::TryLuck(0.4f, random))
        return {{(side - width) / 2, (side - height) / 2, width, height, value + 2}};

    // Keeps the left rock clear of its twin, with at least one column between them. On a side of 8
    // a width of 2 may start at 0 or 1, and a width of 3 only at 0. A side below 7 would leave no
    // room for a width of 3.
    const int col = random.IntRange(0, (side - 1) / 2 - width);
    const int row = random.IntRange(0, side - height);
    // The same row gives a mirror image, the other a half turn; IsSymmetric accepts either.
    const int twinRow = RNG::TryLuck(0.5f, random) ? row : side - height - row;
    return {{col, row, width, height, value}, {side - width - col, twinRow, width, height, value}};
}

void ClearUnder(const Draft::Rock& rock, Drawing& field)
{
    // As many spaces go in as squares come out, so the row keeps its length.
    for (int row = rock.row; row < rock.row + rock.height; ++row)
        field[row].replace(rock.col, rock.width, rock.width, ' ');
}

/// Takes the rectangles of X out of the drawing.
std::vector<Draft::Rock> LiftRocks(Drawing& drawing)
{
    std::vector<Draft::Rock> rocks;
    const int side = int(drawing.size());
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            if (drawing[row][col] != 'X')
                continue;
            // The scan meets a rectangle at its top left corner. The width is read along that row
            // and the height down that column, so two rectangles drawn side by side without a gap
            // would be read as one.
            Draft::Rock rock{col, row, 1, 1, kDrawnRockValue};
            while (col + rock.width < side && drawing[row][col + rock.width] == 'X')
                ++rock.width;
            while (row + rock.height < side && drawing[row + rock.height][col] == 'X')
                ++rock.height;
            // Cleared at once, or the scan would find the rest of the same rectangle as further
            // rocks.
            ClearUnder(rocks.emplace_back(rock), drawing);
        }
    }
    return rocks;
}

bool AddRocks(Draft& draft, IRNG& random)
{
    draft.rocks = PlaceRocks(int(draft.field.size()), random);
    for (const auto& rock : draft.rocks)
        ClearUnder(rock, draft.field);
    // The ornament may be symmetric by a half turn and the rocks by a mirror, and then the two
    // together are neither.
    return IsSymmetric(draft.Taken());
}

bool AddCounters(Draft& draft, IRNG& random)
{
    const std::string colors = ColorsByUse(draft.field);
    // The rarest colour becomes counters of 2 or 3. A board left with a single counter is refused.
    return !colors.empty() && Replace(draft.field, colors.back(), char('0' + random.IntRange(2, 3))) >= 2;
}

bool AddBubbles(Draft& draft, const std::vector<Drawing>& tiles, IRNG& random)
{
    // The second ornament serves only as a mask: a bubble goes where it has any colour and the
    // board has neither a block nor a rock.
    draft.bubbles = ComposeOrnament(tiles, int(draft.field.size()), random);
    const Drawing taken = draft.Taken();
    for (size_t row = 0; row < taken.size(); ++row) {
        for (size_t col = 0; col < taken.size(); ++col) {
            char& square = draft.bubbles[row][col];
            square = square != ' ' && taken[row][col] == ' ' ? '.' : ' ';
        }
    }
    const int count = Count(draft.bubbles, '.');
    return count >= kFewestBubbles && count <= kMostBubbles;
}

bool AddGems(Draft& draft, const Brief& brief, IRNG& random)
{
    std::string unused = "RGBYOP";
    for (int i = 0; i < brief.gemColors; ++i) {
        const std::string colors = ColorsByUse(draft.field);
        if (colors.empty())
            return false;
        // A gem takes its own colour's letter if that is still free. There is no T among the
        // letters, so t gets a random one, and so does a colour that was thinned out and comes up
        // again.
        const size_t own = unused.find(char(std::toupper(colors.back())));
        const size_t pick = own != std::string::npos ? own : RNG::Index(unused.size(), random);
        Replace(draft.field, colors.back(), unused[pick]);
        unused.erase(pick, 1);
    }
    return true;
}

/// Asks for all that the board holds, and for as many gems, bucks or points more as the brief's moves should bring.
void SetGoals(Draft& draft, const Brief& brief)
{
    for (const auto& [letter, name] : kGemGoals) {
        if (const int onBoard = Count(draft.field, letter))
            draft.goals.push_back({name, 0, onBoard});
    }
    // Only gems are in the list so far, so this has to come before the other goals are added. With
    // 30 moves and two colours, each asks for 12 / 2 = 6 more than the board holds.
    for (GoalData& gems : draft.goals)
        gems.required += int(brief.moves * 0.4f) / int(draft.goals.size());

    // A rock counts for its value and a counter for its digit: two rocks of 3 and four counters of
    // 2 make 14.
    int hits = 0;
    for (const auto& rock : draft.rocks)
        hits += rock.value;
    for (int value = 1; value <= 9; ++value)
        hits += value * Count(draft.field, char('0' + value));
    if (hits > 0)
        draft.goals.push_back({"rocks", 0, hits});
    if (!draft.bubbles.empty())
        draft.goals.push_back({"bubbles", 0, Count(draft.bubbles, '.')});
    if (brief.isBonus)
        draft.goals.push_back({"bonusbucks", 0, int(brief.moves)});
    // The fallback for a board that asks for nothing else: 20 moves give 30 steps, or 300 points.
    if (draft.goals.empty())
        draft.goals.push_back({"score", 0, int(brief.moves * 1.5f) * kScoreStep});
}

} // namespace

std::string GemGoal(char letter)
{
    return kGemGoals.contains(letter) ? kGemGoals.at(letter) : "";
}

std::optional<Draft> Draft::From(Drawing drawing, const Brief& brief, const std::vector<Drawing>& tiles, IRNG& random)
{
    Draft draft{.field = std::move(drawing), .isBonus = brief.isBonus};
    // The order matters. Rocks clear squares first, counters take the rarest colour before gems
    // do, and bubbles need to know where the rocks are. The full line is looked for last, on the
    // finished board.
    if ((brief.hasRocks && !AddRocks(draft, random)) || (brief.hasCounters && !AddCounters(draft, random)) ||
        (brief.hasBubbles && !AddBubbles(draft, tiles, random)) || !AddGems(draft, brief, random) ||
        HasFullLine(draft.Taken()))
        return std::nullopt;
    SetGoals(draft, brief);
    return draft;
}

Draft Draft::AsDrawn(Drawing drawing, const Brief& brief)
{
    Draft draft{.field = std::move(drawing), .isBonus = brief.isBonus};
    if (!brief.firstPiece.empty())
        draft.queue = {brief.firstPiece};
    draft.rocks = LiftRocks(draft.field);
    // The stars are copied before they are wiped from the field below. Without any, bubbles stays
    // empty, which means that the level has none.
    if (Count(draft.field, '*') > 0)
        draft.bubbles = draft.field;
    for (std::string& row : draft.bubbles)
        std::ranges::transform(row, row.begin(), [](char square) { return square == '*' ? '.' : ' '; });
    for (std::string& row : draft.field)
        std::ranges::replace(row, '*', ' ');
    SetGoals(draft, brief);
    return draft;
}

Drawing Draft::Taken() const
{
    Drawing taken = field;
    for (const Rock& rock : rocks) {
        for (int row = rock.row; row < rock.row + rock.height; ++row)
            taken[row].replace(rock.col, rock.width, rock.width, '#');
    }
    return taken;
}

void Draft::ScaleGoals(float factor)
{
    for (GoalData& goal : goals) {
        const int step = goal.name == "score" ? kScoreStep : 1;
        // Rocks and bubbles keep their exact counts. The rest is rounded to whole steps, with at
        // least 3: a score of 300 scaled by 1.25 is 37.5 steps, which becomes 38, or 380 points.
        if (goal.name != "rocks" && goal.name != "bubbles")
            goal.required = std::max(3, int(std::lround(float(goal.required) * factor / float(step)))) * step;
    }
}

std::string Draft::ToJson() const
{
    std::vector<std::string> goalTexts;
    for (const GoalData& goal : goals)
        goalTexts.push_back(fmt::format(R"({{"name": "{}", "required": {}}})", goal.name, goal.required));

    // Five numbers for each rock, in the order column, row, width, height, value, all in one flat
    // list.
    std::vector<int> rockNumbers;
    for (const Rock& rock : rocks)
        rockNumbers.insert(rockNumbers.end(), {rock.col, rock.row, rock.width, rock.height, rock.value});
    std::vector<std::string> modifiers;
    // The rows are joined with nothing between them, so a square's place in the text is row * side
    // + column.
    if (!bubbles.empty())
        modifiers.push_back(fmt::format(R"({{"name": "bubbles", "data": "{}"}})", fmt::join(bubbles, "")));
    if (!rocks.empty())
        modifiers.push_back(fmt::format(R"({{"name": "rocks", "data": "{}"}})", fmt::join(rockNumbers, ",")));

    std::vector<std::string> members = {fmt::format(R"("goals": [{}])", fmt::join(goalTexts, ", "))};
    // The size is written only where it differs from the default of LevelData.
    if (std::ssize(field) != LevelData().rows)
        members.push_back(fmt::format(R"("cols": {0}, "rows": {0})", field.size()));
    members.push_back(fmt::format("\"field\": [\n        \"{}\"\n      ]", fmt::join(field, "\",\n        \"")));
    if (!modifiers.empty())
        members.push_back(fmt::format(R"("modifiers": [{}])", fmt::join(modifiers, ", ")));
    if (!queue.empty())
        members.push_back(fmt::format(R"("queue": ["{}"])", fmt::join(queue, R"(", ")")));
    if (isBonus)
        members.push_back(fmt::format(R"("extraRules": {})", ExtraRules::BonusLevel));
    if (emitter != LevelData::kEmitterNotSet)
        members.push_back(fmt::format(R"("defaultEmitter": "{}")", emitter));
    return fmt::format("    {{\n      {}\n    }}", fmt::join(members, ",\n      "));
}

} // namespace zelkor
