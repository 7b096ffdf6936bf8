/*
 * Stages the tutorial's hand on the first board, on the second, and after a return from the won
 * level.
 */
#include "gallery/GalleryPage.h"
#include "support/LevelDriver.h"
#include "support/Menus.h"

namespace zelkor {
namespace {

void StageSecondBoard(Driver& game)
{
    LevelDriver(game.Start()).Drop(1, 3, 4);
    game.Wait(3900ms);
}

void StageTapHand(Driver& game)
{
    // Builds on the earlier page: its drop leads to the board that this one wins.
    StageSecondBoard(game);
    LevelDriver(game).Drop(1, 3, 2);
    ReturnFromWonLevel(game.Wait(8s)).Wait(3s);
}

const GalleryPage firstBoard{"TutorialHand", [](Driver& game) { game.Start().Wait(1100ms); }};
const GalleryPage secondBoard{"TutorialHand-arrived", StageSecondBoard};
const GalleryPage tapHand{"TutorialTapHand", StageTapHand};

} // namespace
} // namespace zelkor
