/*
 * Estimates how hard and how long a draft is by playing it many times at random. Each attempt
 * works on its own copy of the draft, whose field, goals, rocks and bubbles are the state of the
 * game. It deals a tray, places the piece that ranks best, breaks full lines and credits the
 * goals, until they are all met, nothing fits or the moves run out. Only the move counts of the
 * wins are kept, and the outcome is worked out from them.
 */
#include "levels/Rehearsal.h"

#include <numeric>

#include "app/Cfg.h"
#include "core/math/WeightList.h"
#include "level/emitters/Emitters.h"
#include "levels/Draft.h"
#include "scheme/config/MainConfigData.h"

namespace zelkor {
namespace {

constexpr int kSlots = 3;
constexpr int kBucksOnABonusBoard = 5;
constexpr int kMostMoves = 200;

// The emitters are built on the first call and shared by all attempts, so the reference stays
// valid. An unknown name throws.
const EmitterBase& EmitterNamed(std::string_view name)
{
    static const std::unique_ptr<EmitterBase> emitters[] = {
        std::make_unique<Easy3Emitter>(),     std::make_unique<Easy2Emitter>(), std::make_unique<StandardEmitter>(),
        std::make_unique<Standard2Emitter>(), std::make_unique<HardEmitter>(),  std::make_unique<PerimeterEmitter>(),
        std::make_unique<Perimeter2Emitter>()};
    for (const auto& emitter : emitters) {
        if (emitter->GetName() == name)
            return *emitter;
    }
    throw Error("There is no emitter {}", name);
}

class Attempt {
public:
    explicit Attempt(Draft draft) : level(std::move(draft)), side(int(level.field.size()))
    {
        // Turns random lower-case squares into bonus bucks. A turned square is no longer lower
        // case, so none is counted twice, and the draft must bring at least five such squares for
        // the loop to end.
        for (int left = level.isBonus ? kBucksOnABonusBoard : 0; left > 0;) {
            char& square = level.field[RNG::Index(side)][RNG::Index(side)];
            if (std::islower(square)) {
                square = '$';
                --left;
            }
        }
    }

    /// The moves of a win.
    std::optional<int> Play()
    {
        int progress = 0;
        for (int moves = 1; moves <= kMostMoves; ++moves) {
            // The tray is dealt again only when all its pieces are placed. The progress handed
            // over was measured before the latest move, so the deal before move 4 goes by the
            // state before move 3.
            if (tray.empty())
                Refill(progress);
            progress = Progress();
            if (!Move())
                break;
            if (std::ranges::all_of(level.goals, [](const GoalData& goal) { return goal.current >= goal.required; }))
                return moves;
        }
        return std::nullopt;
    }

private:
    struct Piece {
        const BlocksData* shape;
        char rider = 'r';
    };

    BoardMask Mask() const
    {
        BoardMask mask(side, side);
        for (int row = 0; row < side; ++row) {
            for (int col = 0; col < side; ++col) {
                if (level.field[row][col] != ' ')
                    mask.Occupy(col, row);
            }
        }
        // A rock worn down to 0 no longer takes up its squares, though it stays in the list.
        for (const Draft::Rock& rock : level.rocks) {
            for (int i = 0; rock.value > 0 && i < rock.width * rock.height; ++i)
                mask.Occupy(rock.col + i % rock.width, rock.row + i / rock.width);
        }
        return mask;
    }

    int Progress() const
    {
        int current = 0;
        int required = 0;
        for (const GoalData& goal : level.goals) {
            current += goal.current;
            required += goal.required;
        }
        // Rounds down: 30 of 50 and 2 of 10 give 3200 / 60 = 53. The goals together must ask for
        // more than 0.
        return current * 100 / required;
    }

    void Add(std::string_view name, int points)
    {
        for (GoalData& goal : level.goals)
            goal.current += goal.name == name ? points : 0;
    }

    void Refill(int progress)
    {
        std::string_view emitter = level.emitter;
        // The last step that the progress has reached wins, so the steps need to stand in
        // ascending order. A draft that names its emitter keeps it throughout.
        for (const auto& step : *Cfg::main->adventureEmitters) {
            if (level.emitter == LevelData::kEmitterNotSet && step.value <= progress)
                emitter = step.emitter;
        }
        std::vector<char> wanted;
        for (const GoalData& goal : level.goals) {
            if (goal.name->starts_with("gem_") && goal.current < goal.required)
                wanted.push_back(char(std::toupper(goal.name->at(4))));
        }

        static const auto kGemsDealt = WeightList<int>().Add(3, 65).Add(0, 4).Add(1, 7).Add(2, 24);
        // With no gem left to collect this is 0, so no colour is drawn from an empty list. A draw
        // of 2 puts wanted gems on the first two pieces and leaves the third plain.
        int gems = wanted.empty() ? 0 : kGemsDealt.GetRandomElement();
        for (const std::string& name : EmitterNamed(emitter).Generate(kSlots, level.queue, Mask()))
            tray.push_back({&Cfg::blocks.at(name), level.isBonus ? '$'
                                                   : gems-- > 0  ? RNG::GetRandomElement(wanted)
                                                                 : 'r'});
    }

    bool Move()
    {
        const BoardMask mask = Mask();
        std::optional<BoardMask::Placement> best;
        auto chosen = tray.end();
        for (auto piece = tray.begin(); piece != tray.end(); ++piece) {
            const auto place = mask.BestPlace(*piece->shape);
            // Pairs compare by their first part, so more broken lines win and the perimeter only
            // settles ties. On an equal rank the earlier piece stays chosen.
            const auto rank = [](const auto& p) { return std::pair(p->linesBreak, p->perimeterCoef); };
            if (place && (!best || rank(place) > rank(best))) {
                best = place;
                chosen = piece;
            }
        }
        if (!best)
            return false;

        const auto& cells = chosen->shape->cells;
        const size_t ridden = RNG::Index(cells.size());
        for (size_t i = 0; i < cells.size(); ++i)
            level.field[best->row + cells[i].row][best->col + cells[i].col] = i == ridden ? chosen->rider : 'r';
        Add("score", int(cells.size()));
        if (best->linesBreak > 0)
            BreakLines(*chosen->shape, *best);
        tray.erase(chosen);
        return true;
    }

    void BreakLines(const BlocksData& shape, const BoardMask::Placement& place)
    {
        const auto& scores = *Cfg::main->adventureScoreTable;
        // One line reads the first entry, and more lines than the table has read its last. Needs
        // at least one broken line, which Move checks.
        Add("score", scores.at(std::min<size_t>(place.linesBreak, scores.size()) - 1));

        // Taken once, with the piece placed and before anything is cleared. Otherwise clearing a
        // full row would leave a column that crosses it no longer full.
        const BoardMask mask = Mask();
        const auto rowBreaks = [&](int row) {
            return row >= place.row && row < place.row + shape.height && mask.IsRowFull(row);
        };
        const auto colBreaks = [&](int col) {
            return col >= place.col && col < place.col + shape.width && mask.IsColFull(col);
        };
        // Each breaking line that crosses a rock is one hit. A rock of 1 crossed by a row and a
        // column takes 2 hits but credits the goal with 1.
        for (Draft::Rock& rock : level.rocks) {
            int hits = 0;
            for (int row = rock.row; row < rock.row + rock.height; ++row)
                hits += rowBreaks(row);
            for (int col = rock.col; col < rock.col + rock.width; ++col)
                hits += colBreaks(col);
            Add("rocks", std::min(hits, rock.value));
            rock.value = std::max(0, rock.value - hits);
        }
        for (int row = 0; row < side; ++row) {
            for (int col = 0; col < side; ++col) {
                if (level.field[row][col] != ' ' && (rowBreaks(row) || colBreaks(col)))
                    Break(col, row);
            }
        }
    }

    void Break(int col, int row)
    {
        char& square = level.field[row][col];
        Add(std::isdigit(square) ? "rocks" : square == '$' ? "bonusbucks" : GemGoal(square), 1);
        // A counter drops by one, so '3' becomes '2', while '1' and letters leave a blank. A
        // bubble pops only once its square is blank, and the exchange removes it so that it counts
        // once.
        square = square > '1' && square <= '9' ? char(square - 1) : ' ';
        if (square == ' ' && !level.bubbles.empty() && std::exchange(level.bubbles[row][col], ' ') == '.')
            Add("bubbles", 1);
    }

    Draft level;
    int side;
    std::vector<Piece> tray;
};

} // namespace

Outcome Rehearse(const Draft& draft, int attempts)
{
    std::vector<int> wins;
    for (int i = 0; i < attempts; ++i) {
        if (const auto moves = Attempt(draft).Play())
            wins.push_back(*moves);
    }
    if (wins.empty())
        return {};
    // The long win is picked by position, so the order matters: of 40 wins it is the one at index
    // 38. The index stays below the size for any number of wins.
    std::ranges::sort(wins);
    const auto count = float(wins.size());
    return {count / float(attempts), float(std::reduce(wins.begin(), wins.end())) / count, wins[wins.size() * 19 / 20]};
}

} // namespace zelkor
