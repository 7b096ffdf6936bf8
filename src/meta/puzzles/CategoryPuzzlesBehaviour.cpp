/*
 * Fills one category of the puzzles tab and folds it open or shut. SetData derives the starting
 * state from the category's data, and from then on UpdateView sets the whole row from that state:
 * which parts are seen, how the arrow points, how tall the row is and whether its pictures are
 * loaded. The play button starts the adventure level and closes the menus above it.
 */
#include "meta/puzzles/CategoryPuzzlesBehaviour.h"

#include "app/Application.h"
#include "core/utils/StringUtils.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "meta/puzzles/PuzzleManager.h"
#include "meta/puzzles/PuzzlesTabBehaviour.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/lang/LangText.h"

namespace zelkor {

namespace {

constexpr float kClosedHeight = 100;
constexpr float kOpenedHeight = 688;
// The active category is taller than another open one by 100, which leaves room for the current
// picture's name and the play button.
constexpr float kActiveHeight = 788;
constexpr float kOpenedArrowDegrees = 180;

} // namespace

void CategoryPuzzlesBehaviour::SetData(const PuzzleCategoryItem& category)
{
    data = category;
    header->onTap.Add(this, &CategoryPuzzlesBehaviour::WhenToggle);
    playBtn->onTap.Add(this, &CategoryPuzzlesBehaviour::WhenPlay);
    ShowTexts();
    // The lock is tested first, so a locked category stays locked even if it is marked active. Of
    // the others, the active one starts open and the rest folded.
    if (data.isLocked)
        state = CategoryState::Locked;
    else
        state = data.isActive ? CategoryState::Opened : CategoryState::Closed;
    ShowColors();
    UpdateView();
}

void CategoryPuzzlesBehaviour::ShowTexts()
{
    for (LangText* name : {headerLabel, lockedHeader})
        name->Set(data.GetName()).Render();
    for (Label* index : {indexLabel, lockedIndexLabel})
        index->SetText(std::to_string(data.index));
    // endLevel already belongs to the next category.
    const int lastLevel = data.endLevel - 1;
    for (LangText* levels : {levelLabel, lockedLevelLabel}) {
        levels->Set("#puzzle_levels")
            .Add("start", StringUtils::ToDelimiterString(data.startLevel))
            .Add("end", StringUtils::ToDelimiterString(lastLevel))
            .Render();
    }
}

void CategoryPuzzlesBehaviour::ShowColors()
{
    // The colours are kept on the tab, so its instance must be set before any category is filled.
    const PuzzlesTabBehaviour& tab = *PuzzlesTabBehaviour::instance;
    for (Image* image : {headerImage, openedBgImage})
        image->SetColor(data.isActive ? tab.catHeaderActive : tab.catHeaderNormal);
    bgImage->SetColor(data.isActive ? tab.catBgActive : tab.catBgNormal);
}

void CategoryPuzzlesBehaviour::UpdateView()
{
    const bool isOpened = state == CategoryState::Opened;
    // Off by default; ShowPictures turns it back on for the active category. Otherwise it would
    // remain in view after folding.
    active->SetActive(false);
    locked->SetActive(state == CategoryState::Locked);
    header->GetNode().SetActive(state != CategoryState::Locked);
    opened->SetActive(isOpened);
    arrow->SetRotation(isOpened ? kOpenedArrowDegrees : 0);
    if (isOpened) {
        ShowPictures();
    } else {
        GetNode().SetHeight(kClosedHeight);
        // A folded or locked category holds no pictures. They are filled again when it opens.
        puzzles->Clear();
    }
}

void CategoryPuzzlesBehaviour::ShowPictures()
{
    GetNode().SetHeight(data.isActive ? kActiveHeight : kOpenedHeight);
    // There may be no current picture, for which the state is null. The pictures are still listed
    // then, without the name and the play button.
    if (data.isActive && PuzzleManager::currentState) {
        active->SetActive(true);
        puzzleLabel->Set("#" + PuzzleManager::currentState->puzzleData.id.OrEmpty()).Render();
    }
    puzzles->SetData(data.items.OrEmpty());
}

void CategoryPuzzlesBehaviour::WhenToggle()
{
    Application::snd().tapBtn.PlayEffect();
    // Anything but Opened turns into Opened, Locked included. A locked category does not get here
    // by a tap, because UpdateView has its header switched off.
    state = state == CategoryState::Opened ? CategoryState::Closed : CategoryState::Opened;
    UpdateView();
}

void CategoryPuzzlesBehaviour::WhenPlay()
{
    Application::snd().tapBtn.PlayEffect();
    // If the level does not start, the menus stay as they are.
    if (!LevelController::PlayAdventure(false))
        return;

    // A menu left open beneath the level would be out of date, and could not be shown again, when the level ends.
    for (Panel* screen : {&UI::profilePanel, &UI::mainMenuPanel, &UI::adventureMenuPanel})
        screen->Close();
}

} // namespace zelkor
