// How a piece of the tray moves: after the pointer, and then onto the board, into the warehouse or back.

#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "level/tray/LevelExtraBlock.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {
namespace {

constexpr int kRestingOrder = 5;
constexpr int kDraggedOrder = 7;
constexpr float kMoveTime = 0.2f;

float WorldScale(const Node& node)
{
    return glm::length(node.ToWorld().x);
}

} // namespace

void LevelBlock::OnPointerDown(const PointerEvent& event)
{
    if (!isRotating)
        OnBeginDrag(event);
}

void LevelBlock::OnPointerUp(const PointerEvent&)
{
    // A pause lets go of the pointer too, and that is no tap.
    if (isRotating && !isDragging && !isReturning && !Engine::IsPaused())
        RotateBlock();
}

void LevelBlock::OnBeginDrag(const PointerEvent&)
{
    LevelPanel& level = *LevelPanel::instance;
    if (IsEmpty() || isReturning || isDragging || !level.CanDragBlock())
        return;

    // Or this piece could be dropped into a warehouse that another is about to reach.
    level.blocks->FinishParking();
    // The piece is measured against the board from now on, so it must have stopped growing and turning.
    Tween::KillAll(&GetNode());
    GetNode().SetScale(1);
    rotateTween.Complete();

    canvas->sortOrder = kDraggedOrder;
    Application::snd().blockTook.PlayEffect();
    isDragging = true;
    UpdateRotation();
    level.StartDrag(*this);
    DelayedCall::Every(this, &LevelBlock::UpdateBlockDrag);
}

void LevelBlock::UpdateBlockDrag()
{
    if (!isDragging || isReturning)
        return;

    LevelField& field = *LevelPanel::instance->field;
    const Vec2 pointer = Input::PointerPosition();
    const float scale = DragScale();
    const Vec2 lift = fingerOffset + Vec2(0, offset.y * 0.5f * scale);
    container->SetScale(scale).SetLocalPosition(GetNode().WorldToLocal(pointer) + lift);

    const Vec2 corner = field.container->WorldToLocal(pointer) + lift / scale + offset;
    const auto [col, row] = field.NearestAnchor(corner);
    if (Input::IsPointerDown())
        field.ShowFakeBlock(*this, col, row);
    else
        Drop(col, row, lift);
}

/// The size of the board's squares, which a large board or a wide window shrinks.
float LevelBlock::DragScale() const
{
    return WorldScale(*LevelPanel::instance->field->container) / WorldScale(GetNode());
}

void LevelBlock::StopFollowing()
{
    DelayedCall::Remove(this, &LevelBlock::UpdateBlockDrag);
    LevelPanel::instance->EndDrag(*this);
    isReturning = true;
}

void LevelBlock::Drop(int col, int row, Vec2 lift)
{
    LevelPanel& level = *LevelPanel::instance;
    StopFollowing();
    if (!isExtraBlock && level.blocks->extraBlock->IsOverZone(lift)) {
        level.field->ClearFakes();
        Park();
    } else if (!level.field->TryPlaceBlock(*this, col, row)) {
        Application::snd().blockPlaceFailed.PlayEffect();
        Return();
    }
}

void LevelBlock::StopUserAction()
{
    // A piece that is snapping onto the board has been played.
    if (!isDragging || isReturning)
        return;

    StopFollowing();
    LevelPanel::instance->field->ClearFakes();
    Return();
}

void LevelBlock::Park()
{
    isDragging = false;
    Application::snd().blockExtraPlaced.PlayEffect();

    const LevelBlock& place = *LevelPanel::instance->blocks->extraBlock->block;
    Tween::Scale(*container, place.panelScale, kMoveTime);
    parkTween = Tween::MoveWorld(*container, place.GetNode().WorldPosition(), kMoveTime).OnComplete(this, [this] {
        LevelPanel::instance->blocks->extraBlock->PutBlock(*this);
    });
}

void LevelBlock::FinishParking()
{
    parkTween.Complete();
}

void LevelBlock::Return()
{
    isDragging = false;
    Tween::Scale(*container, panelScale, kMoveTime);
    Tween::MoveLocal(*container, {0, 0}, kMoveTime).OnComplete(this, [this] {
        PlayEffect();
        ResetContainer();
        UpdateRotation();
    });
}

/// Ends whatever moves the piece, and puts it at rest in its slot.
void LevelBlock::ResetContainer()
{
    if (isDragging && !isReturning)
        StopFollowing();
    isDragging = false;
    isReturning = false;
    rotateTween.Complete();
    Tween::KillAll(container);
    container->SetLocalPosition({0, 0}).SetRotation(0).SetScale(panelScale);
    canvas->sortOrder = kRestingOrder;
}

} // namespace zelkor
