/*
 * Stages the starfall window at chosen points of its track, and its rules, by bringing the profile
 * to that point before the window is opened.
 */
#include "app/profile/Profile.h"
#include "app/profile/features/ProfileStarfall.h"
#include "gallery/GalleryPage.h"
#include "meta/starfall/StarfallManager.h"
#include "scheme/config/features/StarfallData.h"
#include "support/Menus.h"

namespace zelkor {
namespace {

Driver& OpenTrack(Driver& game, int stars, int receivedPrizes)
{
    StartInMenu(game, {.level = 47});
    // Goes through TakePrize instead of writing the count, and relies on each call raising it;
    // with 0 asked for, nothing is taken.
    while (Profile::starfall.data->receivedPrizes < receivedPrizes)
        Profile::starfall.TakePrize();
    StarfallManager::AddStars(stars);
    return game.Tap("starfallBtn").Wait(1400ms);
}

const GalleryPage fresh{"StarfallPanel-new", [](Driver& game) { OpenTrack(game, 0, 0); }};
const GalleryPage climbing{"StarfallPanel", [](Driver& game) { OpenTrack(game, 18, 3); }};
const GalleryPage top{"StarfallPanel-top", [](Driver& game) { OpenTrack(game, 82, 9); }};
const GalleryPage rules{"StarfallRulesPanel", [](Driver& game) { OpenTrack(game, 0, 0).Tap("infoBtn").Wait(1s); }};

} // namespace
} // namespace zelkor
