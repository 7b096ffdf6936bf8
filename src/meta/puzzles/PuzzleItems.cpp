/*
 * Fills the two kinds of picture tile and opens them full size through the puzzles tab. A
 * category's tile reacts to a tap once complete; an archived one has no pieces to check.
 */
#include "meta/puzzles/PuzzleItems.h"

#include "meta/puzzles/PuzzleLoadedImage.h"
#include "meta/puzzles/PuzzleManager.h"
#include "meta/puzzles/PuzzlesTabBehaviour.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void ProfilePuzzleItem::SetData(const MainPuzzleItemData& item)
{
    puzzleName = item.id.OrEmpty();
    puzzleData = *item.data;
    ShowPicture(puzzleData, item.opened);
    isOpened = item.opened >= puzzleData.jigsawCount();
    // Must follow ShowPicture, which switches on the container that fits the picture's size.
    if (isOpened) {
        puzzlesContainer->SetActive(false);
        smallPuzzlesContainer->SetActive(false);
    }
}

void ProfilePuzzleItem::WhenTap()
{
    if (isOpened)
        PuzzlesTabBehaviour::instance->OpenFull(*this);
}

void PuzzleArchiveItem::SetData(const std::string& id)
{
    puzzleName = id;
    // An id without puzzle data hides the tile before any image is requested.
    if (!PuzzleManager::GetPuzzleData(id)) {
        GetNode().SetActive(false);
        return;
    }
    image->SetCover(id);
    label->Set("#" + id).Render();
}

void PuzzleArchiveItem::Clear()
{
    image->Clear();
}

void PuzzleArchiveItem::WhenTap()
{
    PuzzlesTabBehaviour::instance->OpenFull(*this);
}

} // namespace zelkor
