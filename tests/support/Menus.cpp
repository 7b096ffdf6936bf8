/*
 * Brings a driven game into a wanted menu state by tapping buttons, closing panels and counting
 * progress directly.
 */
#include "support/Menus.h"

#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "meta/puzzles/PuzzleManager.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {

Driver& StartInMenu(Driver& game, const StartOptions& options)
{
    game.StartWith(options);
    // Asks for the top panel anew each time, since closing one may bring up another.
    while (PanelManager::GetTopPanel() != &UI::mainMenuPanel)
        PanelManager::GetTopPanel()->Close();
    return game.Wait(1s);
}

Driver& ReturnFromWonLevel(Driver& game)
{
    UI::levelPanel.Close();
    UI::mainMenuPanel.Close();
    UI::adventureMenuPanel.Close();
    game.Frames(2);
    // The win is counted before the adventure menu is shown, so the menu opens on the new
    // progress.
    Profile::adventure.CompleteLevel();
    PuzzleManager::CompleteLevel();
    AdventureMenuPanel::Show();
    return game.Frame();
}

Driver& OpenPuzzlesTab(Driver& game)
{
    return game.Tap("profileBtn").Wait(1s).Tap("puzzlesBtn").Wait(1s);
}

} // namespace zelkor
