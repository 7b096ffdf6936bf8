/*
 * Stages the settings window twice: as a player usually finds it, and with a support address and
 * the GDPR region set.
 */
#include "engine/platform/Deployment.h"
#include "gallery/GalleryPage.h"
#include "support/Menus.h"
#include "support/TestHost.h"

namespace zelkor {
namespace {

void StageSettings(Driver& game)
{
    StartInMenu(game, {.level = 15, .items = {{"lifes", 120}, {"bucks", 12500}}}).Tap("settingsBtn").Wait(1s);
}

void StageEveryButton(Driver& game)
{
    // Both values are set before StageSettings starts the game and opens the window.
    Deployment::current.supportMail = "help@example.org";
    game.Host().ads.isGdprRegion = true;
    StageSettings(game);
    game.Tap("musicBtn").Wait(1s);
}

const GalleryPage settings{"SettingsPanel", StageSettings};
const GalleryPage everyButton{"SettingsPanel-full", StageEveryButton};

} // namespace
} // namespace zelkor
