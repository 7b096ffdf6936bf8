/*
 * Holds one square's content as strings and swaps its view to match. Fill stores the content and
 * Render then builds the view from it. Marking and breaking are separate steps, so a square where
 * two full lines cross is hit once. The fake image has its own sprite and alpha, apart from the
 * view.
 */
#include "level/field/FieldCell.h"

#include "app/Cfg.h"
#include "core/utils/ListExtensions.h"
#include "engine/graphics/Image.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/cells/BubbleView.h"
#include "level/cells/CellView.h"
#include "level/cells/RockView.h"
#include "level/goals/LevelGoals.h"

namespace zelkor {
namespace {

constexpr float kPreviewAlpha = 0.4f;

const LevelTheme& Theme()
{
    return *LevelPanel::instance->theme;
}

} // namespace

void FieldCell::Fill(const std::string& newCellType, const std::string& newItem)
{
    Clear();
    cellType = newCellType;
    item = newItem;
}

void FieldCell::Clear()
{
    // The handle is emptied before the unloading, so nothing that Unload sets off finds the old
    // view here.
    if (const auto old = std::exchange(view, {}))
        old->Unload();
    needToBreak = false;
    cellType = kNothing;
    item.clear();
}

void FieldCell::Render()
{
    if (GetCellValue() == kNothing)
        return;

    const CellTheme& look = Theme().GetCellTheme(GetCellValue());
    // The sprite is set but transparent, so that SetFakeAlpha alone can reveal it later.
    fakeView->SetSprite(look.fakeSprite);
    SetFakeAlpha(0);
    view = look.view.Instantiate<CellView>(GetNode());
    view->GetNode().SetSiblingIndex(0);
    view->SetCell(cellType, item);
}

void FieldCell::AddBubble()
{
    if (!std::exchange(hasBubble, true))
        bubbleView = Theme().bubbleTemplate.Instantiate<BubbleView>(GetNode());
}

void FieldCell::MarkToBreak(int lineIndex, bool isCol)
{
    // The flag merges the marks of crossing lines, while the rock is told of each line, as it
    // loses a point for each.
    needToBreak = true;
    if (rock)
        rock->MarkToHit(lineIndex, isCol);
}

void FieldCell::BreakMarked()
{
    if (needToBreak)
        Break();
}

void FieldCell::Break()
{
    needToBreak = false;
    // A rock takes the hit in place of the content.
    if (rock)
        return rock->Hit();
    if (!view)
        return;

    // A view that removes itself can be read until the end of the frame.
    CellView& broken = *view;
    broken.Break();
    // The view decides what a hit leaves. Its type and item are copied back, and the square counts
    // as cleared only when nothing remains.
    cellType = broken.cellType;
    item = broken.item;
    if (!isEmpty())
        return;

    view = {};
    if (hasBubble)
        PopBubble();
}

void FieldCell::PopBubble()
{
    hasBubble = false;
    LevelPanel::instance->goals->AddPoints("bubbles", 1);
    std::exchange(bubbleView, {})->Break();
}

void FieldCell::DebugComplete()
{
    if (rock)
        rock->Break();
    Break();
}

void FieldCell::ShowFake(const std::string& cellName)
{
    isFake = true;
    ShowFakeSprite(cellName, kPreviewAlpha);
}

void FieldCell::Highlight(const std::string& color)
{
    // The cast also gives null for a square without a view, which then shows the fake sprite.
    if (auto* carrier = dynamic_cast<CellWithItemView*>(view.Get()))
        carrier->Highlight(true, color);
    else
        ShowFakeSprite(color, 1);
}

void FieldCell::ClearFake()
{
    isFake = false;
    if (auto* carrier = dynamic_cast<CellWithItemView*>(view.Get()))
        return carrier->Highlight(false, "");
    fakeView->SetSprite(nullptr);
    SetFakeAlpha(0);
}

void FieldCell::SetFakeAlpha(float alpha)
{
    fakeView->SetColor(Color().WithAlpha(alpha));
}

void FieldCell::SetViewVisible(bool value)
{
    if (view)
        view->GetNode().SetActive(value);
}

void FieldCell::PrepareFakeForCurtain()
{
    SetViewVisible(false);
    // A square without a sprite gets a random colour, so that the curtain has something to show
    // there.
    if (!fakeView->GetSprite())
        ShowFakeSprite(ListExtensions::GetRandom(Cfg::colors), 0);
    SetFakeAlpha(0);
}

void FieldCell::ShowFakeSprite(const std::string& cellName, float alpha)
{
    fakeView->SetSprite(Theme().GetCellTheme(cellName).fakeSprite);
    SetFakeAlpha(alpha);
}

} // namespace zelkor
