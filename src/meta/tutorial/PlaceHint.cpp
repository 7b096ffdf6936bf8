/*
 * Builds a translucent copy of a block with a hand beside it and flies both from the tray to a
 * board square in a loop. Init has to come first, since it creates the nodes that the other
 * methods use. Each round then ends by calling StartAnimation, which aims again and builds a new
 * sequence, until Clear kills it.
 */
#include "meta/tutorial/PlaceHint.h"

#include "app/Cfg.h"
#include "core/utils/AssetsUtils.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Template.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/cells/CellView.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlocks.h"
#include "scheme/level/BlocksData.h"
#include "ui/flights/TransformTweenExtensions.h"

namespace zelkor {
namespace {

constexpr int kSortOrder = 6;
constexpr float kGhostAlpha = 0.5f;
constexpr float kStartScale = 0.4f;
constexpr float kGrowTime = 0.4f;
constexpr float kFlyTime = 2;
constexpr float kFlyBow = -0.1f;
constexpr float kFlyLead = 0.1f;
constexpr int kFlySide = -1;
constexpr float kRestTime = 0.5f;

} // namespace

void PlaceHint::Init(int col, int row, const std::string& blockName, const std::string& color)
{
    const FieldCell* cell = LevelPanel::instance->field->GetCell(col, row);
    if (!cell)
        throw Error("The hint's square {}, {} is off the board", col, row);

    anchorCell = cell->GetNode();
    BuildGhost(Cfg::blocks.at(blockName), color);
    // No sequence exists yet, so this just activates the container; the first flight needs the
    // call below.
    SetVisible(true);
    StartAnimation();
}

void PlaceHint::BuildGhost(const BlocksData& shape, const std::string& color)
{
    container = &GetNode().AddChild("Container");
    container->Add<Canvas>(kSortOrder);
    block = &container->AddChild("Block");
    group = &block->Add<AlphaGroup>();
    group->takesPointer = false;
    group->alpha = kGhostAlpha;
    // The hand is a child of the container and not of the block, so it shares the flight but
    // neither the half alpha nor the growth.
    AssetsUtils::GetAsset<Template>("UI/Tutorial/TutorialHand").Instantiate(*container);

    const LevelTheme& theme = *LevelPanel::instance->theme;
    const float cellSize = float(theme.cellSize);
    cornerOffset = shape.offset * cellSize;
    for (const CellPositionData& cell : shape.cells) {
        auto& view = theme.GetCellTheme(color).view.Instantiate<CellView>(*block);
        // Rows count downwards while y grows upwards, hence the minus: with cells of 100, column 1
        // of row 1 lies at (100, -100) from the corner.
        view.GetNode().SetLocalPosition(cornerOffset + Vec2(cell.col, -cell.row) * cellSize);
        view.SetCell(color, "");
    }
}

void PlaceHint::Aim()
{
    const LevelPanel& level = *LevelPanel::instance;
    Node& node = GetNode();
    node.SetScale(level.field->container->Scale());
    node.SetWorldPosition(level.blocks->container->WorldPosition());
    // The node's scale and position must be set before this conversion. The corner is subtracted
    // so that the shape's cell 0, 0 lands on the anchor: with a corner of (-50, 50) and the anchor
    // at (200, 300), the container stops at (250, 250).
    endPosition = node.WorldToLocal(anchorCell->WorldPosition()) - cornerOffset;
}

void PlaceHint::StartAnimation()
{
    sequence.Kill();
    // Aimed anew for each flight, since the window may have been resized.
    Aim();
    container->SetLocalPosition({0, 0});
    block->SetScale(kStartScale);

    Tween flight = TransformTweenExtensions::DoFly2D(*container, endPosition, kFlyTime, kFlyBow, kFlyLead, kFlySide);
    sequence = Sequence(this);
    sequence.Append(Tween::Scale(*block, 1, kGrowTime).SetEase(Ease::OutBack))
        .Join(flight.SetEase(Ease::InOutQuad))
        .AppendInterval(kRestTime)
        .OnComplete(this, &PlaceHint::StartAnimation);
}

void PlaceHint::SetVisible(bool value)
{
    container->SetActive(value);
    // A cleared hint has no active sequence, so showing it again leaves the ghost still.
    if (value && sequence.IsActive())
        StartAnimation();
}

} // namespace zelkor
