#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "level/field/BoardMask.h"
#include "scheme/level/LevelData.h"

namespace zelkor {

class FieldCell;
class LevelBlock;

struct LevelPosition {
    int col = 0;
    int row = 0;

    bool operator==(const LevelPosition&) const = default;
};

/// The board of the running level. It takes pieces, breaks and scores the lines that they complete, previews a drop,
/// and plays the lightning and the curtain. A piece is placed by its anchor: the square under the top left corner of
/// its box.
///
/// The board's texts are read and written in LevelFieldTexts.cpp; the lightning, the curtain and the floats are in
/// LevelFieldEffects.cpp.
class LevelField : public Component {
public:
    void Init(const LevelData& levelData);
    /// Cancels the pending game-over check.
    void Clear();

    /// Null off the board.
    FieldCell* GetCell(int col, int row) const;
    /// For a point of `container`, on the board or off it. Halfway between two, the even one wins.
    LevelPosition NearestAnchor(Vec2 point) const;
    /// The squares that are taken now.
    BoardMask GetMask() const;
    bool IsFullEmpty() const;
    /// Both count the tray's too.
    int GetStarsLeft() const;
    int GetAvatarsKeysLeft() const;

    std::vector<NullableText> GetFieldString() const;
    std::vector<CellModifierData> GetModifiers() const;

    bool CanPlaceBlock(const LevelBlock& block, int col, int row) const;
    /// Ignores `onlyAcceptPosition`.
    bool CanPlaceBlock(const BlocksData& shape, int col, int row) const;
    /// A piece that fits snaps onto its squares and is placed when it gets there.
    bool TryPlaceBlock(LevelBlock& block, int col, int row);
    void PlaceBlock(LevelBlock& block, int col, int row);
    void AcceptOnlyBlockPosition(int col, int row) { onlyAcceptPosition = {col, row}; }
    int GetLinesScore(int linesCount) const;

    void ShowFakeBlock(const LevelBlock& block, int col, int row);
    void ClearFakes();

    /// Whether a piece of the tray fits. The parked one does not count.
    bool HasMoves() const;
    void CheckGameOverLater();
    void CheckGameOver();

    int CountPlacablePositions(const BlocksData& shape) const;
    bool IsBlockPlaceableWithBreakLines(const BlocksData& shape, int& linesBreak) const;
    bool IsBlockPlaceableWithBreakLinesAndPerimeter(const BlocksData& shape, int& linesBreak,
                                                    float& perimeterCoef) const;
    bool BestPlaceWithBreakLinesAndPerimeter(const BlocksData& shape, int& linesBreak, float& perimeterCoef, int& col,
                                             int& row) const;
    int CountBreakLinesIfPlaced(const BlocksData& shape, int startCol, int startRow) const;
    float CountPerimeterCoefIfPlaced(const BlocksData& shape, int startCol, int startRow) const;

    /// Strikes up to three taken squares. False when there is none, or the level is already decided.
    bool ApplyLightning();
    /// Wipes the board with colour and clears it again. With `animate` the tray appears only after that.
    void PlayCurtainAnimation(bool animate, float delay);

    /// Plays to their end, at once, a snap and a lightning that are under way, so that a save holds their outcome.
    void FinishPendingActions();

    Signal<> onBlockPlaced;

    /// The parent of the squares, the rocks and the line effects. Its pivot is the board's top left corner, and the
    /// field gives it the board's size.
    Node* container = nullptr;

    int cols = 0;
    int rows = 0;
    /// Row by row from the top.
    std::vector<FieldCell*> cells;
    /// Moves without a line that are left before the combo ends.
    int comboTurns = 0;
    int comboMultiplier = 0;
    int breakedLinesLastMove = 0;
    std::optional<LevelPosition> onlyAcceptPosition;
    bool isCurtainAnimation = false;

private:
    void CreateCells(int newCols, int newRows);
    void FillCells(const LevelData& level);
    void ApplyModifiers(const std::vector<CellModifierData>& modifiers);
    void ItemCoordsModifier(const std::string& data, std::string_view item);
    void AddBubbles(const std::string& data);
    void AddRocks(const std::string& data);
    void MixItems();
    void RenderCells();

    FieldCell& At(int col, int row) const;
    /// Both are empty off the board.
    std::vector<FieldCell*> Row(int row) const;
    std::vector<FieldCell*> Col(int col) const;
    int CountItem(std::string_view item) const;

    void CheckLines(const LevelBlock& block, int startCol, int startRow);
    bool CheckRow(int row, const std::string& color);
    bool CheckCol(int col, const std::string& color);
    void CountCombo(int linesCount);
    void HighlightLines(const std::string& color);
    bool HighlightRow(int row, const std::string& color);
    bool HighlightCol(int col, const std::string& color);

    /// At a point counted in squares from the top left corner.
    void PlayLineEffect(Vec2 squares, float degrees, const std::string& color);
    Sequence FloatLines(const LevelBlock& block, int linesCount, int score);
    void CheerEmptyField(Sequence& floats);
    int LightningWeight(const FieldCell& cell) const;
    void Strike(FieldCell& cell);
    void FinishLightnings();
    void FadeCurtainOut();
    void EndCurtain();
    void SetCurtainHeight(float share);

    /// Where the preview shows.
    std::optional<LevelPosition> lastFakeBlock;
    Tween snapTween;
    std::vector<Tween> lightnings;
    Tween curtainTween;
    bool animateBlocks = false;
};

} // namespace zelkor
