/*
 * Plays levels by dragging pieces with the pointer. Opening a level closes the panels, starts it
 * and waits until the board has settled. Hold, Drop and Park then go through PickUp, which waits
 * again, presses the piece and checks that a drag began, and CarryTo, which moves the pointer. The
 * level is read through the static LevelPanel::instance, which has to exist before a piece or the
 * board can be asked for.
 */
#include "support/LevelDriver.h"

#include <algorithm>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "engine/input/Input.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "level/tray/LevelExtraBlock.h"
#include "scheme/level/LevelReplacementData.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

constexpr int kScoreOutOfReach = 1'000'000;
/// Far enough for a press to become a drag, which in rotation mode it has to.
constexpr Vec2 kFirstPull{0, 40};

void CloseScreens()
{
    for (Panel* panel : UI::All())
        panel->Close();
}

bool IsAtRest(const LevelBlock* piece)
{
    return !piece->isReturning && piece->GetNode().Scale() == Vec2(1);
}

} // namespace

const std::vector<LevelFault> kLevelFaults = {
    {"rows", [](LevelData& level) { level.rows = 4; }},
    {"row 1", [](LevelData& level) { level.field->at(1) = "  "; }},
    {"0 by 3", [](LevelData& level) { level.cols = 0; }},
    {"40 by 40", [](LevelData& level) { level.cols = level.rows = 40; }},
    {"?", [](LevelData& level) { level.field->at(0) = " ? "; }},
    // No theme draws it.
    {"\"é\"", [](LevelData& level) { level.field->at(0) = "ééé"; }},
    // Three bytes, but two squares.
    {"3 squares in row 2", [](LevelData& level) { level.field->at(2) = "ré"; }},
    {"gem_red asks for 0",
     [](LevelData& level) {
         level.goals = {{"gem_red", 0, 0}};
     }},
    {"score asks for 0",
     [](LevelData& level) {
         level.goals = {{"score", 0, 0}};
     }},
    {"in place of classic_score",
     [](LevelData& level) {
         level.goals = {{"classic_score", 0, 10}};
     }},
    {"1 to 20 goals", [](LevelData& level) { level.goals = nullptr; }},
    {"1 to 20 goals",
     [](LevelData& level) {
         level.goals = std::vector<GoalData>(21, {"score", 0, 10});
     }},
    {"bubbles",
     [](LevelData& level) {
         level.modifiers = {{"bubbles", ".."}};
     }},
    {"groups of 5",
     [](LevelData& level) {
         level.modifiers = {{"rocks", "0,0,2,2"}};
     }},
    {"groups of 5",
     [](LevelData& level) {
         level.modifiers = {{"rocks", "0,0,2,2,x"}};
     }},
    {"value 0",
     [](LevelData& level) {
         level.modifiers = {{"rocks", "0,0,2,2,0"}};
     }},
    {"off the board",
     [](LevelData& level) {
         // The square 2,2 is the last one on the board, and 2 by 2 squares from there reach column
         // 3.
         level.modifiers = {{"rocks", "2,2,2,2,1"}};
     }},
    {"keys on the board",
     [](LevelData& level) {
         // Squares count from 0 to 2, so 3 is just outside.
         level.modifiers = {{"keys", "3,0"}};
     }},
    {"8 slots", [](LevelData& level) { level.numBlocks = 8; }},
    {"in place of ?", [](LevelData& level) { level.itemMixins = {"?"}; }},
    {"s1,rr",
     [](LevelData& level) {
         level.queue = {"s1", "s1", "s1", "s1,rr"};
     }},
    {"\"s1,rr\" does not match", [](LevelData& level) { level.extraBlock = "s1,rr"; }},
    {"kind", [](LevelData& level) { level.defaultEmitter = "kind"; }},
};

LevelData MakeLevel(const std::vector<std::string>& rows, const std::vector<std::string>& queue,
                    std::vector<GoalData> goals)
{
    if (goals.empty())
        goals = {{"score", 0, kScoreOutOfReach}};

    LevelData level;
    level.goals = std::move(goals);
    // Counts the bytes of the first row, so a square has to be one byte: "rrr " gives 4 columns.
    // An empty list of rows throws here.
    level.cols = int(rows.at(0).size());
    level.rows = int(rows.size());
    level.field->assign(rows.begin(), rows.end());
    level.queue->assign(queue.begin(), queue.end());
    return level;
}

LevelDriver& LevelDriver::Adventure()
{
    CloseScreens();
    if (!LevelController::PlayAdventure(withKeys))
        throw Error("The adventure has no level left");
    return WaitUntilPlayable();
}

LevelDriver& LevelDriver::Adventure(const LevelData& level)
{
    // Filed under the number of the current level, so the levels after it stay as configured.
    Cfg::replacements->levels.OrCreate()[std::to_string(Profile::adventure.data->currentLevel)] = level;
    Profile::adventure.CacheLevel(nullptr);
    return Adventure();
}

LevelDriver& LevelDriver::Classic()
{
    CloseScreens();
    LevelController::PlayClassic();
    return WaitUntilPlayable();
}

LevelDriver& LevelDriver::Classic(LevelData level)
{
    // Has to be read before the next line overwrites the configured level.
    level.goals = Cfg::classicLevel->goals;
    Cfg::classicLevel = std::move(level);
    Profile::classic.CacheLevel(nullptr);
    return Classic();
}

LevelDriver& LevelDriver::WaitUntilPlayable()
{
    // A frame passes first, so that what was just asked for can take effect before the conditions
    // are looked at.
    game.Frame().WaitUntil([] {
        // The check for an inactive level comes first: it ends the wait when the level is over,
        // and keeps Level() from throwing when none is shown.
        return !IsActive() || (Level().CanDragBlock() && !UI::adventureGoalsPanel.isShow &&
                               std::ranges::all_of(Level().blocks->list, IsAtRest) && IsAtRest(&Piece(kWarehouse)));
    });
    return *this;
}

LevelDriver& LevelDriver::Hold(int slot, int col, int row, Vec2 shift)
{
    const LevelBlock& piece = PickUp(slot);
    // Rows count downwards while y grows upwards, hence the minus. With squares of 100 units,
    // column 3 and row 4 give (300, -400), and a shift of {0.5, 0} makes that (350, -400).
    const Vec2 corner = (Vec2(col, -row) + shift) * float(Level().theme->cellSize);
    // Taking the offset off turns the anchor's corner into the place for the piece's container,
    // which is the point that CarryTo aims.
    CarryTo(piece, Level().field->container->LocalToWorld(corner - piece.offset));
    return *this;
}

LevelDriver& LevelDriver::Drop(int slot, int col, int row)
{
    Hold(slot, col, row);
    game.Release();
    return *this;
}

LevelDriver& LevelDriver::Park(int slot)
{
    const LevelBlock& piece = PickUp(slot);
    CarryTo(piece, Level().blocks->extraBlock->GetNode().WorldRect().Center());
    game.Release();
    return *this;
}

LevelBlock& LevelDriver::PickUp(int slot)
{
    WaitUntilPlayable();
    LevelBlock& piece = Piece(slot);
    game.Press(piece.GetNode());
    if (piece.isRotating)
        game.DragTo(Input::PointerPosition() + kFirstPull);
    // A press that starts no drag would otherwise go unnoticed, and the callers would move the
    // pointer alone.
    if (!piece.isDragging)
        throw Error("The piece of slot {} cannot be picked up", slot);
    return piece;
}

void LevelDriver::CarryTo(const LevelBlock& piece, Vec2 centre)
{
    // Moves the pointer by the distance that the piece still has to go, so it does not matter
    // where on the piece it was pressed. With the pointer at (10, 10), the container at (10, 60)
    // and the target (200, 300), the pointer goes to (200, 250).
    game.DragTo(Input::PointerPosition() + centre - piece.container->WorldPosition());
}

std::optional<LevelDriver::Move> LevelDriver::FindBestMove()
{
    const BoardMask board = Level().field->GetMask();
    std::optional<Move> best;
    std::pair<int, float> bestWorth;
    // Starts at 0, so the warehouse's piece is not considered.
    for (int slot = 0; slot < std::ssize(Level().blocks->list); ++slot) {
        const auto place = Piece(slot).IsEmpty() ? std::nullopt : board.BestPlace(Piece(slot).Shape());
        // Pairs compare lines first and the fit second: 2 lines with 0.1 beat 1 line with 0.9. A
        // tie keeps the lower slot, and the first piece that fits is taken whatever its worth.
        if (place && (!best || std::pair(place->linesBreak, place->perimeterCoef) > bestWorth)) {
            best = {slot, place->col, place->row};
            bestWorth = {place->linesBreak, place->perimeterCoef};
        }
    }
    return best;
}

LevelDriver& LevelDriver::BestMove()
{
    WaitUntilPlayable();
    const std::optional<Move> move = FindBestMove();
    if (!move)
        throw Error("No piece of the tray fits");
    return Drop(move->slot, move->col, move->row);
}

LevelDriver& LevelDriver::PlayOn(int mostMoves)
{
    // Waits before each look at the state, since the last move may have ended the level. When the
    // count runs out, it returns right after the release, without waiting for that move to settle.
    for (; mostMoves > 0 && WaitUntilPlayable().IsActive(); --mostMoves)
        BestMove();
    return *this;
}

bool LevelDriver::IsActive()
{
    return LevelPanel::instance && Level().state == GameState::Active;
}

LevelPanel& LevelDriver::Level()
{
    if (!LevelPanel::instance)
        throw Error("No level is shown");
    return *LevelPanel::instance;
}

LevelBlock& LevelDriver::Piece(int slot)
{
    const LevelBlocks& tray = *Level().blocks;
    // A negative slot other than kWarehouse becomes a huge index, past the end of the list.
    return slot == kWarehouse ? *tray.extraBlock->block : *tray.list.at(size_t(slot));
}

std::vector<std::string> LevelDriver::Rows()
{
    std::vector<std::string> rows;
    for (const NullableText& row : Level().field->GetFieldString())
        rows.push_back(*row);
    return rows;
}

} // namespace zelkor
