#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scheme/level/LevelData.h"
#include "support/Driver.h"

namespace zelkor {

class LevelBlock;
class LevelPanel;

/// A level from its rows, with a score goal that is out of reach unless `goals` are given:
///
///     MakeLevel({"rrr ", "    ", "    ", "    "}, {"s1"}, {{"score", 0, 20}})
LevelData MakeLevel(const std::vector<std::string>& rows, const std::vector<std::string>& queue = {},
                    std::vector<GoalData> goals = {});

/// A way to spoil a level of three by three blank squares so that it cannot be built, and words of the error that
/// refuses it. The level builder and the check of a pack refuse each alike.
struct LevelFault {
    std::string_view words;
    void (*spoil)(LevelData&);
};
extern const std::vector<LevelFault> kLevelFaults;

/// Plays levels as a player does, by dragging through the real input path. Slots count from 0, and a piece is aimed by
/// its anchor: the square under the top left corner of its box.
///
///     LevelDriver play(game);
///     play.Adventure(MakeLevel(...)).Drop(0, 3, 4).BestMove();
class LevelDriver {
public:
    /// Stands for the warehouse's piece wherever a slot is asked for.
    static constexpr int kWarehouse = -1;

    struct Move {
        int slot = 0;
        int col = 0;
        int row = 0;
    };

    explicit LevelDriver(Driver& game) : game(game) {}

    /// Each closes whatever is shown, opens a level through LevelController and waits until it can be played. A given
    /// level takes the place of the configured one for the rest of the run, and drops the mode's save.
    LevelDriver& Adventure();
    LevelDriver& Adventure(const LevelData& level);
    LevelDriver& Classic();
    /// The level's goals become the endless score.
    LevelDriver& Classic(LevelData level);

    /// Until the curtain, the goals window and the pieces' entrance are over, or the level is no longer active.
    LevelDriver& WaitUntilPlayable();

    /// Picks the piece up and holds it over the anchor, `shift` squares to the right and up.
    LevelDriver& Hold(int slot, int col, int row, Vec2 shift = {0, 0});
    /// The same, and lets go. A piece that does not fit there flies back.
    LevelDriver& Drop(int slot, int col, int row);
    /// Drags the piece into the warehouse and lets go.
    LevelDriver& Park(int slot);

    /// The most lines, then the snuggest fit. Nothing when no piece of the tray fits.
    static std::optional<Move> FindBestMove();
    /// Plays that move. It is an error when there is none.
    LevelDriver& BestMove();
    /// Plays best moves until the level is no longer active, or that many are made.
    LevelDriver& PlayOn(int mostMoves = 500);

    /// Whether a level is shown and active.
    static bool IsActive();
    /// These three are errors while no level is shown.
    static LevelPanel& Level();
    static LevelBlock& Piece(int slot);
    /// The board's rows as a save writes them.
    static std::vector<std::string> Rows();

    /// Opens adventure levels as if the avatar event were running.
    bool withKeys = false;

private:
    LevelBlock& PickUp(int slot);
    void CarryTo(const LevelBlock& piece, Vec2 centre);

    Driver& game;
};

} // namespace zelkor
