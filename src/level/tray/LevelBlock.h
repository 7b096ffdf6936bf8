#pragma once

#include <string>
#include <vector>

#include "core/values/Nullable.h"
#include "engine/input/Listeners.h"
#include "engine/motion/Tween.h"
#include "scheme/level/PieceText.h"

namespace zelkor {

class Canvas;
class CellView;
class RotateController;

/// One slot of the tray and the piece in it. The slot's node takes the pointer; the piece follows it, previews its
/// drop, and then snaps onto the board, parks in the warehouse or comes back. In rotation mode a tap turns it.
///
/// What the piece is made of is in LevelBlock.cpp, and how it moves in LevelBlockDrag.cpp.
class LevelBlock : public Component, public PressListener, public DragListener {
public:
    /// One square of the piece, and what draws it.
    struct Cell : PieceCell {
        CellView* view = nullptr;
        /// The shadow that it casts.
        Node* tint = nullptr;
    };

    bool IsEmpty() const { return blockName.empty(); }
    /// An error for an empty slot.
    const BlocksData& Shape() const;
    /// The shape's name, "," and the box square by square; null for an empty slot.
    NullableText GetUniqueName() const;

    /// From a shape's name, using up the first of `mixins`, or from a unique name. An empty name empties the slot.
    void Fill(const std::string& name, const std::string& newColor, std::vector<std::string>& mixins);
    void FillUnique(const std::string& text);
    void CopyBlock(const LevelBlock& other);
    void Clear();
    /// The field has taken the piece.
    void BlockPlaced();

    /// A quarter turn clockwise.
    void RotateBlock();
    /// Shows or hides the turn marker.
    void UpdateRotation();
    void AnimateBlock();
    void PlayEffect();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    /// Sends a piece that is being dragged back to its slot.
    void StopUserAction();
    void FinishParking();

    /// What follows the pointer. It rests at local position zero and holds the two below.
    Node* container = nullptr;
    Node* tintContainer = nullptr;
    Node* cellsContainer = nullptr;
    /// The turn marker, and what spins it.
    Node* rotateContainer = nullptr;
    RotateController* rotateController = nullptr;
    Canvas* canvas = nullptr;
    /// The piece floats this far from the pointer, so that a finger does not hide it.
    Vec2 fingerOffset{0, 240};
    /// Its scale while it rests in the slot.
    float panelScale = 0.35f;
    /// Whether this is the warehouse's piece.
    bool isExtraBlock = false;

    std::string blockName;
    std::string color;
    int width = 0;
    int height = 0;
    /// From the centre of the box to its top left corner, in units.
    Vec2 offset{0, 0};
    /// In reading order.
    std::vector<Cell> cells;

    /// Stays set while the piece snaps onto the board.
    bool isDragging = false;
    /// It has been let go and is not yet at rest.
    bool isReturning = false;
    bool isRotating = false;

private:
    void OnCreate() override;

    void TakeShape(const BlocksData& shape);
    void AddCell(const PieceCell& content);
    void PlaceCell(const Cell& cell) const;
    void Appear();
    void ResetContainer();

    void UpdateBlockDrag();
    float DragScale() const;
    void StopFollowing();
    void Drop(int col, int row, Vec2 lift);
    void Park();
    void Return();

    Tween parkTween;
    Tween rotateTween;
};

} // namespace zelkor
