/*
 * Runs the board of a level: it builds the squares, takes the dropped pieces, breaks and scores
 * the full lines and plans the check for the end. A drop goes from TryPlaceBlock, at once or after
 * a short snap, to PlaceBlock, which fills the squares and then has CheckLines judge them. The
 * FieldCells hold the state, and the shape queries build a new BoardMask from them at each call.
 * Squares are stored row by row, which GetCell and Row rely on. LevelPanel::instance must be set
 * before any of this runs.
 */
#include "level/field/LevelField.h"

#include <algorithm>
#include <cmath>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "core/utils/ListExtensions.h"
#include "engine/base/Log.h"
#include "engine/services/Haptics.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/field/FieldCell.h"
#include "level/field/ItemMiddlewares.h"
#include "level/goals/LevelGoals.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "meta/starfall/StarfallManager.h"
#include "scheme/config/MainConfigData.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {
namespace {

// A combo outlives two placements without a line and ends at the third: 3, 2, 1, 0.
constexpr int kComboTurns = 3;
/// A piece that is let go nearer than this to its place does not snap there first.
constexpr float kSnapDistance = 20;
constexpr float kSnapTime = 0.1f;
constexpr TimeSpan kGameOverDelay = 1s;

LevelPanel& Level()
{
    return *LevelPanel::instance;
}

bool MarkIfFull(const std::vector<FieldCell*>& line, int lineIndex, bool isCol)
{
    // A line off the board comes as an empty list, for which any_of is false. Without the first
    // test it would pass as full.
    if (line.empty() || std::ranges::any_of(line, &FieldCell::isEmpty))
        return false;
    for (FieldCell* cell : line)
        cell->MarkToBreak(lineIndex, isCol);
    return true;
}

bool HighlightIfFull(const std::vector<FieldCell*>& line, const std::string& color)
{
    // Squares under the preview count as filled, so this tells what the drop would complete.
    if (std::ranges::any_of(line, [](const FieldCell* cell) { return cell->isEmpty() && !cell->isFake; }))
        return false;
    for (FieldCell* cell : line)
        cell->Highlight(color);
    return true;
}

void CountAchievements(int linesCount)
{
    if (linesCount == 3)
        Profile::achievements.AddProgress(AchievementsProgress::Break3Lines, 1);
    else if (linesCount == 4)
        Profile::achievements.AddProgress(AchievementsProgress::Break4Lines, 1);
    else if (linesCount > 4)
        Profile::achievements.AddProgress(AchievementsProgress::Break5AndLines, 1);
}

} // namespace

void LevelField::Init(const LevelData& levelData)
{
    CreateCells(levelData.cols, levelData.rows);
    FillCells(levelData);
    ApplyModifiers(levelData.modifiers.OrEmpty());

    const auto word = [](bool value) { return value ? "True" : "False"; };
    Log::Message("IsBonusLevel {} isFrom Cache: {}", word(Level().IsBonusLevel()), word(Level().isFromCache));
    // A board from the cache gets no further items. New ones must be in place before RenderCells,
    // which builds the views from them.
    if (!Level().isFromCache)
        MixItems();
    RenderCells();
    CheckGameOverLater();
}

void LevelField::Clear()
{
    // Drops the check that the last move may have planned, so that it does not run later.
    DelayedCall::Remove(this, &LevelField::CheckGameOver);
}

void LevelField::CreateCells(int newCols, int newRows)
{
    cols = newCols;
    rows = newRows;
    const LevelTheme& theme = *Level().theme;
    container->SetSize(Vec2(cols, rows) * float(theme.cellSize));
    // The square at col, row must land at index col + row * cols. With 8 columns, the square 2, 3
    // has index 26.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            auto& cell = theme.cellTemplate.Instantiate<FieldCell>(*container);
            // Rows count downwards while the local y grows upwards, hence the minus.
            cell.GetNode().SetLocalPosition(Vec2(col, -row) * float(theme.cellSize));
            cell.GetNode().SetName(fmt::format("Cell {}x{}", col, row));
            cell.col = col;
            cell.row = row;
            cells.push_back(&cell);
        }
    }
}

void LevelField::MixItems()
{
    const int levelIndex = Profile::adventure.data->currentLevel;
    // Tested before the mode, so a bonus level gets bucks alone, without keys or stars.
    if (Level().IsBonusLevel())
        return BonusLevelMiddleware::MixBucks(cells, levelIndex);
    if (Level().mode != GameMode::Adventure)
        return;

    if (LevelController::isAvatarsWasActive)
        AvatarsMiddleware::MixKeys(cells, levelIndex);
    if (StarfallManager::isOngoing)
        StarsMiddleware::MixStars(cells, levelIndex);
}

void LevelField::RenderCells()
{
    for (FieldCell* cell : cells)
        cell->Render();
}

FieldCell* LevelField::GetCell(int col, int row) const
{
    const bool isOnBoard = col >= 0 && row >= 0 && col < cols && row < rows;
    return isOnBoard ? cells[size_t(col + row * cols)] : nullptr;
}

LevelPosition LevelField::NearestAnchor(Vec2 point) const
{
    const Vec2 squares = point / float(Level().theme->cellSize);
    // Rounds to the nearest corner: with squares of 100, the point (160, -240) gives column 2 and
    // row 2. The result may lie off the board, which GetCell answers with null.
    return {int(std::lrint(squares.x)), int(std::lrint(-squares.y))};
}

FieldCell& LevelField::At(int col, int row) const
{
    FieldCell* cell = GetCell(col, row);
    if (!cell)
        throw Error("The square {},{} is off the board", col, row);
    return *cell;
}

std::vector<FieldCell*> LevelField::Row(int row) const
{
    // The first square stands for the whole row. If it is missing, the iterators below would point
    // outside the list.
    if (!GetCell(0, row))
        return {};
    return {cells.begin() + row * cols, cells.begin() + (row + 1) * cols};
}

std::vector<FieldCell*> LevelField::Col(int col) const
{
    std::vector<FieldCell*> line;
    line.reserve(size_t(rows));
    // The null past the last row ends the loop. A column off the board ends it at once and gives
    // an empty list.
    for (int row = 0; FieldCell* cell = GetCell(col, row); ++row)
        line.push_back(cell);
    return line;
}

BoardMask LevelField::GetMask() const
{
    // The mask is a snapshot, so later changes to the squares do not show in it.
    BoardMask mask(cols, rows);
    for (const FieldCell* cell : cells) {
        if (!cell->isEmpty())
            mask.Occupy(cell->col, cell->row);
    }
    return mask;
}

bool LevelField::IsFullEmpty() const
{
    return std::ranges::all_of(cells, &FieldCell::isEmpty);
}

int LevelField::GetStarsLeft() const
{
    return CountItem(FieldCell::kStar);
}

int LevelField::GetAvatarsKeysLeft() const
{
    return CountItem(FieldCell::kKey);
}

int LevelField::CountItem(std::string_view item) const
{
    // Items that still wait in the tray count as left too.
    return int(std::ranges::count(cells, item, &FieldCell::item)) + Level().blocks->GetItemCount(item);
}

bool LevelField::CanPlaceBlock(const LevelBlock& block, int col, int row) const
{
    // While onlyAcceptPosition is set, no other anchor is accepted, and the squares there need
    // only exist: they may be taken.
    if (!GetCell(col, row) || (onlyAcceptPosition && onlyAcceptPosition != LevelPosition{col, row}))
        return false;
    return std::ranges::all_of(block.cells, [&](const PieceCell& cell) {
        const FieldCell* square = GetCell(col + cell.col, row + cell.row);
        return square && (onlyAcceptPosition || square->isEmpty());
    });
}

bool LevelField::CanPlaceBlock(const BlocksData& shape, int col, int row) const
{
    return GetMask().CanPlace(shape, col, row);
}

bool LevelField::TryPlaceBlock(LevelBlock& block, int col, int row)
{
    if (block.IsEmpty() || !CanPlaceBlock(block, col, row)) {
        ClearFakes();
        return false;
    }

    Node& piece = *block.container;
    // The anchor square's place, shifted by the piece's offset and expressed in the space of the
    // piece's parent, so that it can be compared with LocalPosition and serve as the tween's goal.
    const Vec2 target = piece.Parent()->WorldToLocal(At(col, row).GetNode().LocalToWorld(-block.offset));
    if (LevelController::skipAnimations || glm::distance(target, piece.LocalPosition()) < kSnapDistance) {
        PlaceBlock(block, col, row);
        return true;
    }

    // The pointer may have jumped here in the very frame in which it was let go.
    ShowFakeBlock(block, col, row);
    // The handler holds a reference to the block, which must therefore outlive the snap. Until it
    // runs, the drop is accepted but the squares are not filled yet.
    snapTween = Tween::MoveLocal(piece, target, kSnapTime).OnComplete(this, [this, &block, col, row] {
        PlaceBlock(block, col, row);
    });
    return true;
}

void LevelField::PlaceBlock(LevelBlock& block, int col, int row)
{
    // The move is judged and saved on the board that a lightning, already paid for, leaves.
    FinishLightnings();

    // CheckLines judges the lines by what the squares hold, so they must be filled first.
    for (const PieceCell& cell : block.cells) {
        FieldCell& square = At(col + cell.col, row + cell.row);
        square.Fill(cell.cellType, cell.item);
        square.Render();
    }
    Level().goals->AddPoints("score", int(block.cells.size()));
    // Reads the piece's size and colour, so it comes before the piece is told that it was placed.
    CheckLines(block, col, row);
    block.BlockPlaced();
    ClearFakes();
    Level().BlockPlaced();
    onBlockPlaced.Fire();
    CheckGameOverLater();
    Haptics::Play(Haptic::Medium);
}

void LevelField::FinishPendingActions()
{
    // An accepted drop reaches the board through this tween's handler, so the tween is completed
    // here, not cancelled.
    snapTween.Complete();
    FinishLightnings();
}

void LevelField::CheckLines(const LevelBlock& block, int startCol, int startRow)
{
    if (LevelPanel::extraLogs)
        Log::Message("Check Lines {} x {} block: {}", startCol, startRow, block.blockName);

    int lines = 0;
    // A placement can complete only lines that its box spans: a piece 3 wide and 2 high needs 2
    // rows and 3 columns tested.
    for (int row = startRow; row < startRow + block.height; ++row)
        lines += CheckRow(row, block.color);
    for (int col = startCol; col < startCol + block.width; ++col)
        lines += CheckCol(col, block.color);
    breakedLinesLastMove = lines;
    // Comes before the score, which uses the multiplier that this raises.
    CountCombo(lines);
    CountAchievements(lines);
    if (lines == 0)
        return;

    // Adventure ignores the combo. Elsewhere a table value of 30 at multiplier 2 gives 60.
    const int score = GetLinesScore(lines) * (Level().mode == GameMode::Adventure ? 1 : comboMultiplier);
    Level().goals->AddPoints("score", score);
    // Breaking waits until the rows and the columns are all marked. If a full row were broken
    // first, a column crossing it would no longer look full.
    for (FieldCell* cell : cells)
        cell->BreakMarked();
    if (LevelController::skipAnimations)
        return;

    Sequence floats = FloatLines(block, lines, score);
    // Judged after the hits, so a square that keeps a layer prevents the cheer.
    if (IsFullEmpty())
        CheerEmptyField(floats);
}

bool LevelField::CheckRow(int row, const std::string& color)
{
    if (!MarkIfFull(Row(row), row, false))
        return false;
    // The middle of the row, in squares: row 2 on 8 columns gives (4, 2.5).
    PlayLineEffect({float(cols) / 2, float(row) + 0.5f}, 0, color);
    return true;
}

bool LevelField::CheckCol(int col, const std::string& color)
{
    if (!MarkIfFull(Col(col), col, true))
        return false;
    PlayLineEffect({float(col) + 0.5f, float(rows) / 2}, 90, color);
    return true;
}

// The multiplier grows by one for each placement that breaks something, however many lines go. The
// sound gets the value from before the increase and the score the one after: following a reset,
// the first break plays variation 0 and scores once, the second plays 1 and scores double.
void LevelField::CountCombo(int linesCount)
{
    if (linesCount > 0) {
        comboTurns = kComboTurns;
        // The variations are the notes of a scale, which a combo climbs.
        Application::snd().linesBreaked.PlayVariation(comboMultiplier++);
        return;
    }

    Application::snd().blockPlaced.PlayEffect();
    if (comboTurns > 0)
        --comboTurns;
    if (comboTurns == 0)
        comboMultiplier = 0;
}

int LevelField::GetLinesScore(int linesCount) const
{
    if (linesCount == 0)
        return 0;
    const bool isAdventure = Level().mode == GameMode::Adventure;
    const auto& table = isAdventure ? Cfg::main->adventureScoreTable : Cfg::main->classicScoreTable;
    // Entry 0 belongs to a single line, which is why zero lines return early.
    return ListExtensions::AtBounds(*table, linesCount - 1);
}

void LevelField::ShowFakeBlock(const LevelBlock& block, int col, int row)
{
    // A refused anchor is remembered as well, so it is not tested again until the anchor changes
    // or ClearFakes forgets it.
    if (lastFakeBlock == LevelPosition{col, row})
        return;

    ClearFakes();
    // Set after ClearFakes, which resets it.
    lastFakeBlock = {col, row};
    if (!CanPlaceBlock(block, col, row))
        return;
    for (const PieceCell& cell : block.cells)
        At(col + cell.col, row + cell.row).ShowFake(cell.cellType);
    // Comes after the whole piece is previewed, since a line counts as full only once its gaps are
    // marked as fake.
    HighlightLines(block.color);
}

void LevelField::HighlightLines(const std::string& color)
{
    for (int row = 0; row < rows; ++row)
        HighlightRow(row, color);
    for (int col = 0; col < cols; ++col)
        HighlightCol(col, color);
}

bool LevelField::HighlightRow(int row, const std::string& color)
{
    return HighlightIfFull(Row(row), color);
}

bool LevelField::HighlightCol(int col, const std::string& color)
{
    return HighlightIfFull(Col(col), color);
}

void LevelField::ClearFakes()
{
    lastFakeBlock.reset();
    for (FieldCell* cell : cells)
        cell->ClearFake();
}

bool LevelField::HasMoves() const
{
    return std::ranges::any_of(Level().blocks->list, [this](const LevelBlock* piece) {
        // Goes through the overload for pieces, so onlyAcceptPosition narrows the search as well.
        const auto fits = [&](const FieldCell* anchor) { return CanPlaceBlock(*piece, anchor->col, anchor->row); };
        return !piece->IsEmpty() && std::ranges::any_of(cells, fits);
    });
}

void LevelField::CheckGameOverLater()
{
    // With animations off the check runs inside the caller, so its outcome stands when PlaceBlock
    // returns.
    if (LevelController::skipAnimations)
        CheckGameOver();
    else
        DelayedCall::Once(this, &LevelField::CheckGameOver, kGameOverDelay);
}

// Does not look for moves itself. The panel's state must already say NoMoves, and this stops the
// tray and then reports it.
void LevelField::CheckGameOver()
{
    // Whoever heard of the move may have closed the screen.
    if (!IsAlive() || Level().state != GameState::NoMoves)
        return;
    Level().blocks->StopUserActions();
    Level().NoMoves();
}

int LevelField::CountPlacablePositions(const BlocksData& shape) const
{
    return GetMask().Survey(shape).positions;
}

bool LevelField::IsBlockPlaceableWithBreakLines(const BlocksData& shape, int& linesBreak) const
{
    const BoardMask::Prospects prospects = GetMask().Survey(shape);
    // Written in either case, and 0 when the shape fits nowhere.
    linesBreak = prospects.linesBreak;
    return prospects.positions > 0;
}

// The two results are separate maxima and may come from different placements.
// BestPlaceWithBreakLinesAndPerimeter gives the values of one and the same place.
bool LevelField::IsBlockPlaceableWithBreakLinesAndPerimeter(const BlocksData& shape, int& linesBreak,
                                                            float& perimeterCoef) const
{
    perimeterCoef = GetMask().BestPerimeterCoef(shape);
    return IsBlockPlaceableWithBreakLines(shape, linesBreak);
}

bool LevelField::BestPlaceWithBreakLinesAndPerimeter(const BlocksData& shape, int& linesBreak, float& perimeterCoef,
                                                     int& col, int& row) const
{
    const std::optional<BoardMask::Placement> best = GetMask().BestPlace(shape);
    // When nothing fits, all the outputs become 0, so column 0 and row 0 name a place only if the
    // result is true.
    const BoardMask::Placement place = best.value_or(BoardMask::Placement{});
    linesBreak = place.linesBreak;
    perimeterCoef = place.perimeterCoef;
    col = place.col;
    row = place.row;
    return best.has_value();
}

// Gives 0 when the shape's box leaves the board, but does not test whether the squares are free.
// That is up to the caller.
int LevelField::CountBreakLinesIfPlaced(const BlocksData& shape, int startCol, int startRow) const
{
    return GetMask().CountBreakLinesIfPlaced(shape, startCol, startRow);
}

float LevelField::CountPerimeterCoefIfPlaced(const BlocksData& shape, int startCol, int startRow) const
{
    // Squares beyond the edge count as touched: with four perimeter cells, two of them off an
    // otherwise empty board, the result is 0.5.
    return GetMask().CountPerimeterCoefIfPlaced(shape, startCol, startRow);
}

} // namespace zelkor
