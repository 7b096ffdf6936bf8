/*
 * Fills the picture card from one of the two states that PuzzleManager keeps, the current or the
 * previous one. Init copies the picture and its count of opened parts, and the other methods work
 * from these copies, so it has to run first.
 */
#include "meta/menu/MenuPuzzleController.h"

#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/StringUtils.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "meta/puzzles/PuzzleLoadedImage.h"
#include "meta/puzzles/PuzzleManager.h"
#include "ui/components/ProgressBar.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void MenuPuzzleController::Init(bool previousLevel)
{
    const auto& state = previousLevel ? PuzzleManager::previousState : PuzzleManager::currentState;
    // Without a state the picture becomes null and the count 0, which selects the "coming soon"
    // side below.
    puzzleData = state ? Nullable<PuzzleItemData>(state->puzzleData) : nullptr;
    openedParts = state ? state->openedParts : 0;

    activeContainer->SetActive(bool(puzzleData));
    comingSoon->SetActive(!puzzleData);
    if (puzzleData)
        ShowActive();
    else
        ShowComingSoon();
}

void MenuPuzzleController::SetImage(const std::string& coverName)
{
    image->SetCover(coverName);
}

void MenuPuzzleController::AnimateProgress()
{
    // Only the bar moves; openedParts keeps its value. With 3 parts open it runs from 3 to 4.
    // There must be a picture, as puzzleData is dereferenced unchecked.
    jigsawProgress->SetProgress(openedParts + 1, puzzleData->jigsawCount(), true);
}

Node& MenuPuzzleController::GetLastOpenedPart() const
{
    // Indexes count from 0, so with 3 parts open, entry 3 is the fourth piece, the one that
    // AnimateProgress counts in.
    return *ListExtensions::AtBounds(shuffledParts, openedParts);
}

void MenuPuzzleController::ShowActive()
{
    bg->SetActive(true);
    descLabel->Set("#" + puzzleData->id.OrEmpty()).Render();
    jigsawProgress->GetNode().SetActive(true);
    jigsawProgress->SetProgress(openedParts, puzzleData->jigsawCount(), false);
    ShowPicture(*puzzleData, openedParts);
}

void MenuPuzzleController::ShowComingSoon()
{
    ShowSize(false);
    recordLabel->SetText(StringUtils::ToDelimiterString(Profile::classic.data->maxScore));
}

} // namespace zelkor
