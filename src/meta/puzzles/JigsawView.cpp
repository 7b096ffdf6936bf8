/*
 * Covers a picture with jigsaw pieces and removes as many as are opened, in an order drawn from
 * the picture's own generator.
 */
#include "meta/puzzles/JigsawView.h"

#include "core/math/DefaultRNG.h"
#include "core/utils/ListExtensions.h"
#include "engine/scene/Node.h"
#include "meta/puzzles/PuzzleLoadedImage.h"
#include "scheme/config/features/PuzzlesData.h"

namespace zelkor {

void JigsawView::ShowPicture(const PuzzleItemData& picture, int openedParts)
{
    ShowSize(picture.isSmall);
    DefaultRNG order = picture.GetRNG();
    // Shuffles into a new list, so the scene's own order of pieces is kept for the next picture.
    shuffledParts = ListExtensions::NewShuffle(picture.isSmall ? smallParts : parts, order);
    OpenParts(openedParts);
    image->SetCover(picture.id.OrEmpty());
}

void JigsawView::ShowSize(bool isSmall)
{
    frame->SetActive(!isSmall);
    puzzlesContainer->SetActive(!isSmall);
    smallFrame->SetActive(isSmall);
    smallPuzzlesContainer->SetActive(isSmall);
}

void JigsawView::OpenParts(int count)
{
    int index = 0;
    // An active piece covers the picture. With a count of 5 the first five are hidden; a count of
    // 0 leaves all of them, and one beyond the size hides all.
    for (Node* part : shuffledParts)
        part->SetActive(index++ >= count);
}

} // namespace zelkor
