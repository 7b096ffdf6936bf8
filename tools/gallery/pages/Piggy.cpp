/*
 * Stages the piggy bank from just found to broken, its tile in the bank and its button in the
 * adventure menu. StartSaving sets how far it is filled and returns the game, so the steps chain.
 */
#include "app/profile/Profile.h"
#include "app/profile/features/ProfilePiggy.h"
#include "gallery/GalleryPage.h"
#include "meta/bank/BankPanel.h"
#include "support/Menus.h"

namespace zelkor {
namespace {

Driver& StartSaving(Driver& game, int levelsWon)
{
    StartInMenu(game, {.level = 47});
    // Wins are imitated by moving the start back while the level stays at 47; 0 leaves it just
    // begun.
    Profile::piggy.data->startLevel -= levelsWon;
    return game;
}

Driver& OpenPiggy(Driver& game, int levelsWon)
{
    return StartSaving(game, levelsWon).Tap("piggyBtn").Wait(1s);
}

void StageTile(Driver& game)
{
    StartSaving(game, 9);
    BankPanel::Show();
    game.Wait(1s);
}

const GalleryPage found{"PiggyPanel-found", [](Driver& game) { OpenPiggy(game, 0); }};
const GalleryPage filling{"PiggyPanel", [](Driver& game) { OpenPiggy(game, 7); }};
const GalleryPage full{"PiggyPanel-full", [](Driver& game) { OpenPiggy(game, 20); }};
// The short wait catches the piggy soon after the purchase tap.
const GalleryPage broken{"PiggyPanel-broken", [](Driver& game) { OpenPiggy(game, 20).Tap("buyBtn").Wait(200ms); }};
const GalleryPage tile{"BankPanel-piggy", StageTile};
const GalleryPage button{"AdventureMenuPanel-piggy",
                         [](Driver& game) { ReturnFromWonLevel(StartSaving(game, 20)).Wait(500ms); }};

} // namespace
} // namespace zelkor
