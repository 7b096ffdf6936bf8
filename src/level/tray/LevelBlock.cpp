/*
 * Builds, turns and clears the piece in a tray slot. Fill, FillUnique and CopyBlock follow one
 * path: Clear, TakeShape for the box and its offset, AddCell for each square, then Appear. Each
 * entry of `cells` points at nodes under `cellsContainer` and `tintContainer`, so the list and
 * those children must change together. The theme comes from LevelPanel::instance, which must be
 * set before a piece is built.
 */
#include "level/tray/LevelBlock.h"

#include <algorithm>

#include "app/Application.h"
#include "app/Cfg.h"
#include "core/utils/ListExtensions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/services/Haptics.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/cells/CellView.h"
#include "level/tray/LevelBlocks.h"
#include "level/tray/LevelExtraBlock.h"
#include "scheme/level/BlocksData.h"
#include "ui/audio/SoundCfg.h"
#include "ui/motion/EffectController.h"
#include "ui/motion/RotateController.h"

namespace zelkor {
namespace {

constexpr float kAppearScale = 0.01f;
constexpr float kAppearTime = 0.3f;
constexpr float kTurnTime = 0.2f;
constexpr float kMarkerTurningSpeed = -450;
constexpr float kMarkerIdleSpeed = -20;

const LevelTheme& Theme()
{
    return *LevelPanel::instance->theme;
}

} // namespace

void LevelBlock::OnCreate()
{
    rotateContainer->SetActive(false);
}

const BlocksData& LevelBlock::Shape() const
{
    return Cfg::blocks.at(blockName);
}

NullableText LevelBlock::GetUniqueName() const
{
    if (IsEmpty())
        return nullptr;
    // Fill accepts this text again and restores the piece through FillUnique.
    return PieceText{&Shape(), {cells.begin(), cells.end()}}.ToString();
}

void LevelBlock::Fill(const std::string& name, const std::string& newColor, std::vector<std::string>& mixins)
{
    if (LevelPanel::extraLogs)
        Log::Message("blockName {}", name);
    // A unique name carries its own cells, so neither `newColor` nor `mixins` is used for it.
    if (PieceText::Is(name))
        return FillUnique(name);

    Clear();
    color = newColor;
    if (name.empty())
        return;

    const BlocksData& shape = Cfg::blocks.at(name);
    TakeShape(shape);
    // One mixin is used up per piece, even if it is an empty string, which leaves the piece plain.
    const std::string mixin = mixins.empty() ? "" : ListExtensions::RemoveAndGetFirst(mixins);
    // One random square carries the mixin. If it is listed in Cfg::items, the square keeps the
    // piece's colour and holds the item; otherwise the mixin replaces the colour as the cell type.
    const CellPositionData* carrier = mixin.empty() ? nullptr : &shape.cells.at(RNG::Index(shape.cells.size()));
    for (const CellPositionData& place : shape.cells) {
        if (&place != carrier)
            AddCell({place.col, place.row, color, ""});
        else if (ListExtensions::Contains(Cfg::items, mixin))
            AddCell({place.col, place.row, color, mixin});
        else
            AddCell({place.col, place.row, mixin, ""});
    }
    Appear();
}

void LevelBlock::FillUnique(const std::string& text)
{
    const PieceText piece = PieceText::Parse(text, Cfg::blocks);
    Clear();
    TakeShape(*piece.shape);
    // Clear does not reset the colour, so a piece without a coloured square keeps the slot's last
    // one, or takes the first configured colour if there was none.
    if (color.empty())
        color = Cfg::colors.front();
    for (const PieceCell& cell : piece.cells) {
        AddCell(cell);
        // With several colours in the piece, the last one found becomes the colour of the slot's
        // effect.
        if (ListExtensions::Contains(Cfg::colors, cell.cellType))
            color = cell.cellType;
    }
    Appear();
}

void LevelBlock::CopyBlock(const LevelBlock& other)
{
    // `other` must be a different slot, since this one is emptied before anything is read. Only
    // the content of its cells is copied; AddCell makes new views and tints.
    Clear();
    color = other.color;
    if (other.IsEmpty())
        return;

    TakeShape(other.Shape());
    for (const Cell& cell : other.cells)
        AddCell(cell);
    Appear();
}

void LevelBlock::Clear()
{
    ResetContainer();
    cellsContainer->DestroyChildren();
    tintContainer->DestroyChildren();
    // The children are gone by now, so the pointers in the list must go too.
    cells.clear();
    blockName.clear();
    // Comes last because the marker's visibility depends on the slot being empty, which is read
    // from `blockName`.
    UpdateRotation();
}

void LevelBlock::BlockPlaced()
{
    Clear();
    LevelBlocks& tray = *LevelPanel::instance->blocks;
    // Placing the warehouse's piece also closes the warehouse, before the tray is told.
    if (isExtraBlock) {
        tray.extraBlock->isOpened = false;
        tray.extraBlock->UpdateState(true);
    }
    tray.BlockPlaced();
}

void LevelBlock::RotateBlock()
{
    if (IsEmpty())
        return;

    Application::snd().blockRotate.PlayEffect();
    // An earlier turn is finished before the speed is raised, because its completion sets the idle
    // speed.
    rotateTween.Complete();
    rotateController->rotateSpeed = kMarkerTurningSpeed;

    // Kept from before TakeShape, which overwrites the height with that of the turned shape.
    const int oldHeight = height;
    TakeShape(Cfg::blocks.at(Shape().rotate));
    for (Cell& cell : cells) {
        // The old column becomes the row, and the row counted from the bottom becomes the column.
        // In a box 2 high, the square at row 0, column 2 moves to row 2, column 1.
        cell.row = std::exchange(cell.col, oldHeight - 1 - cell.row);
        PlaceCell(cell);
    }
    // Turning breaks the reading order that `cells` promises, so it is sorted again by row and
    // then column.
    std::ranges::sort(cells, {}, [](const Cell& cell) { return std::pair(cell.row, cell.col); });

    // The cells are already where they end up, so the piece starts a quarter turn back.
    container->SetRotation(90);
    rotateTween = Tween::Rotate(*container, 0, kTurnTime).OnComplete(this, [this] {
        rotateController->rotateSpeed = kMarkerIdleSpeed;
    });
    Haptics::Play(Haptic::Light);
}

void LevelBlock::UpdateRotation()
{
    rotateContainer->SetActive(isRotating && !isDragging && !isReturning && !IsEmpty());
}

void LevelBlock::AnimateBlock()
{
    // An unfinished tween on the slot would fight over the scale with the new one.
    Tween::KillAll(&GetNode());
    GetNode().SetScale(kAppearScale);
    Tween::Scale(GetNode(), 1, kAppearTime).SetEase(Ease::OutBack);
    PlayEffect();
}

void LevelBlock::PlayEffect()
{
    auto& effect = Theme().blockRegeneratedTemplate.Instantiate<ColoredEffectController>(GetNode());
    effect.SetColors(color);
    effect.PlayEffect();
}

void LevelBlock::TakeShape(const BlocksData& shape)
{
    blockName = shape.name;
    width = shape.width;
    height = shape.height;
    // The shape gives its offset in cells; here it becomes units. PlaceCell relies on it, so this
    // must run before any cell is placed.
    offset = shape.offset * float(Theme().cellSize);
}

void LevelBlock::AddCell(const PieceCell& content)
{
    const LevelTheme& theme = Theme();
    // An item decides the look of its square; without one the cell type does.
    const std::string& value = content.item.empty() ? content.cellType : content.item;
    auto& view = theme.GetCellTheme(value).view.Instantiate<CellView>(*cellsContainer);
    view.SetCell(content.cellType, content.item);

    Node& tint = tintContainer->AddChild("tint");
    tint.Add<Image>(theme.tintColor).SetSprite(theme.tintSprite).SetNativeSize();
    PlaceCell(cells.emplace_back(Cell{content, &view, &tint}));
}

void LevelBlock::PlaceCell(const Cell& cell) const
{
    const float size = float(Theme().cellSize);
    // Rows count downwards while y grows upwards, hence the minus. With a cell size of 100, row 2
    // and column 1 lie at (100, -200) from the offset, and the tint is centred a further (50, -50)
    // on.
    const Vec2 corner = offset + Vec2(cell.col, -cell.row) * size;
    cell.view->GetNode().SetLocalPosition(corner);
    cell.tint->SetLocalPosition(corner + Vec2(size, -size) / 2.0f);
}

void LevelBlock::Appear()
{
    if (!LevelController::skipAnimations)
        AnimateBlock();
}

} // namespace zelkor
