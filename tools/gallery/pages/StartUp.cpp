/*
 * Stages what a player sees while the game loads, when loading fails, and when log messages pop
 * up.
 */
#include "core/logs/Logs.h"
#include "gallery/GalleryPage.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

// BeginStart is used in place of StartWith, to stop while the loading window is still up.
const GalleryPage loading{"PreloaderPanel", [](Driver& game) { game.BeginStart().Wait(600ms); }};

void StageFailure(Driver& game)
{
    game.StartWith({});
    // The started game is already at its menu, which must go before the loading window returns.
    UI::mainMenuPanel.Close();
    UI::preloaderPanel.Show("Configs/main: expected a number at line 12, column 20");
    game.Wait(1s);
}

void StagePopups(Driver& game)
{
    game.StartWith({});
    Logs::ShowPopup("The level pack adventure_3 is missing, so the level that was asked for cannot be played", {},
                    LogType::Error);
    Logs::ShowPopup("revive_use/type:ad", {}, LogType::Warning);
    Logs::ShowPopup("Show banner bottomBanner", {}, LogType::Message);
    game.Wait(1s);
}

const GalleryPage failure{"PreloaderPanel-failure", StageFailure};
const GalleryPage popups{"Logs", StagePopups};

} // namespace
} // namespace zelkor
