/*
 * Runs a rock that covers several squares and loses value for each completed line through it.
 * MarkToHit gathers the lines, and Hit then spends them in one blow. At zero the rock unloads and
 * has its first cell remove it.
 */
#include "level/cells/RockView.h"

#include <algorithm>

#include "app/Application.h"
#include "engine/scene/Node.h"
#include "engine/services/Haptics.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/goals/LevelGoals.h"
#include "ui/audio/SoundCfg.h"
#include "ui/motion/ShakeContainer.h"

namespace zelkor {

void RockView::Init(int newCol, int newRow, int newWidth, int newHeight, int newValue, FieldCell& newFirstCell)
{
    col = newCol;
    row = newRow;
    width = newWidth;
    height = newHeight;
    value = newValue;
    firstCell = &newFirstCell;
    counterLabel->SetText(std::to_string(value));
}

void RockView::MarkToHit(int lineIndex, bool isCol)
{
    auto& lines = isCol ? hitCols : hitRows;
    // A line may be reported more than once but counts once. Columns and rows are kept apart, so
    // column 2 and row 2 make a strength of 2.
    if (std::ranges::find(lines, lineIndex) == lines.end())
        lines.push_back(lineIndex);
}

void RockView::Hit()
{
    const int strength = int(hitCols.size() + hitRows.size());
    hitCols.clear();
    hitRows.clear();
    Hit(strength);
}

void RockView::Hit(int strength)
{
    if (strength == 0)
        return;

    // Caps the points at what is left: a strength of 3 on a value of 2 adds 2 and ends at 0.
    strength = std::min(strength, value);
    value -= strength;
    LevelPanel::instance->goals->AddPoints("rocks", strength);
    if (value <= 0) {
        Application::snd().stoneDestroyed.PlayEffect();
        Unload();
        Haptics::Play(Haptic::Heavy);
        return;
    }

    counterLabel->SetText(std::to_string(value));
    if (!LevelController::skipAnimations)
        shaker->Shake(1);
}

void RockView::Unload()
{
    // Makes a second call do nothing, so the cell is told only once.
    if (!IsAlive())
        return;
    if (firstCell)
        firstCell->RemoveRock();
    GetNode().Destroy();
}

} // namespace zelkor
