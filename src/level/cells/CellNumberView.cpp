/*
 * Counts a stone block down by one with each break and removes it at zero. The count is kept both
 * as a number and as cellType, and the two must stay in step.
 */
#include "level/cells/CellNumberView.h"

#include "app/Application.h"
#include "engine/graphics/Image.h"
#include "engine/services/Haptics.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/goals/LevelGoals.h"
#include "ui/audio/SoundCfg.h"
#include "ui/motion/ShakeContainer.h"

namespace zelkor {

void CellNumberView::SetCell(const std::string& newCellType, const std::string& newItem)
{
    CellView::SetCell(newCellType, newItem);
    // std::stoi throws on text that doesn't start with a number, so this view needs a numeric cell
    // type.
    counter = std::stoi(cellType);
    counterLabel->SetText(cellType);
}

void CellNumberView::Break()
{
    const LevelPanel& level = *LevelPanel::instance;
    // A "2" becomes "1" and turns fragile; the next break gives 0, and CellView::Break then blanks
    // the type.
    cellType = std::to_string(--counter);
    level.goals->AddPoints("rocks", 1);
    bgImage->SetSprite(IsFragile() ? level.theme->numberFragile : level.theme->numberGood);
    if (counter <= 0) {
        Application::snd().stoneDestroyed.PlayEffect();
        CellView::Break();
        Haptics::Play(Haptic::Heavy);
        return;
    }

    counterLabel->SetText(cellType);
    if (!LevelController::skipAnimations)
        shaker->Shake(1);
}

void CellNumberView::Highlight(bool value, const std::string&)
{
    highlightImage->GetNode().SetActive(value && IsFragile());
}

} // namespace zelkor
