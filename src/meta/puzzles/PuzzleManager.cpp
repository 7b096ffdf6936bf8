/*
 * Turns a count of completed adventure levels into a place in the configured list of pictures.
 * Init takes the total from the profile and CompleteLevel adds one part; both then call
 * UpdatePuzzle, which spends the parts on the pictures in order. The index and the remainder stay
 * in static fields between calls, so Init has to come before the first win.
 */
#include "meta/puzzles/PuzzleManager.h"

#include <set>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/features/PuzzleProgress.h"
#include "core/utils/ListExtensions.h"

namespace zelkor {

void PuzzleManager::Init()
{
    FreezeDeprecatedLogic();
    currentIndex = 0;
    openedParts = Profile::adventure.data->totalCompletedLevels();
    hasNewPart = false;
    UpdatePuzzle();
}

void PuzzleManager::CompleteLevel()
{
    previousState = currentState;
    ++openedParts;
    hasNewPart = true;
    UpdatePuzzle();
}

bool PuzzleManager::TakeNewPart()
{
    return std::exchange(hasNewPart, false);
}

const PuzzleItemData* PuzzleManager::GetPuzzleData(std::string_view id)
{
    for (const PuzzleItemData& picture : Cfg::puzzles->list.OrEmpty()) {
        if (picture.id == id)
            return &picture;
    }
    return nullptr;
}

int PuzzleManager::GetCompletedCount()
{
    const auto& archived = Profile::puzzleDeprecated.data->completedPuzzles.OrEmpty();
    std::set<std::string> ids(archived.begin(), archived.end());
    // Pictures before currentIndex are complete. An archive of a and b, with b and c passed since,
    // gives 3.
    for (int index = 0; index < currentIndex; ++index)
        ids.insert(Cfg::puzzles->list->at(size_t(index)).id.OrEmpty());
    return int(ids.size());
}

void PuzzleManager::Reset()
{
    currentState = previousState = nullptr;
    currentIndex = openedParts = 0;
    hasNewPart = false;
}

void PuzzleManager::FreezeDeprecatedLogic()
{
    PuzzleProgressData& older = *Profile::puzzleDeprecated.data;
    if (older.freezed)
        return;

    // The picture left unfinished under the earlier rules is archived as completed.
    if (!older.currentPuzzle.IsNullOrEmpty())
        ListExtensions::AddUnique(older.completedPuzzles.OrCreate(), *older.currentPuzzle);
    older.freezed = true;
    older.freezeLevel = Profile::adventure.data->totalCompletedLevels();
    Profile::puzzleDeprecated.SetDirty();
}

void PuzzleManager::UpdatePuzzle()
{
    currentState = nullptr;
    // With pictures of 10 and 20 parts, 25 levels leave the second current with 15 open. Exactly
    // 10 levels already move on to the second, with 0 open.
    for (const auto& pictures = Cfg::puzzles->list.OrEmpty(); currentIndex < std::ssize(pictures); ++currentIndex) {
        const PuzzleItemData& picture = pictures[size_t(currentIndex)];
        if (openedParts < picture.jigsawCount()) {
            currentState = PuzzleStateData{picture, openedParts};
            return;
        }
        openedParts -= picture.jigsawCount();
    }
}

} // namespace zelkor
