/*
 * Celebrates a completed picture with a sound, its image and its name, until the player confirms.
 */
#include "meta/puzzles/PuzzleCompletedPanel.h"

#include "app/Application.h"
#include "meta/puzzles/PuzzleLoadedImage.h"
#include "meta/puzzles/PuzzleManager.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void PuzzleCompletedPanel::OnCreate()
{
    okBtn->onTap.Add(this, &PuzzleCompletedPanel::WhenOk);
}

void PuzzleCompletedPanel::OnShow(const PanelData&)
{
    Application::snd().eventSuccess.PlayEffect();
    // The completed picture is read from the previous state, not the current one, so that state
    // must exist before the panel is shown.
    const std::string& id = PuzzleManager::previousState->puzzleData.id.OrEmpty();
    image->SetCover(id);
    puzzleDesc->Set("#" + id).Render();
}

void PuzzleCompletedPanel::WhenOk()
{
    Application::snd().tapBtn.PlayEffect();
    Close();
}

} // namespace zelkor
