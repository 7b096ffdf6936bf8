#include "support/Menus.h"

#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "meta/puzzles/PuzzleManager.h"
#include "templates/puzzles/PuzzlesTab.h"
#include "templates/skin/Skin.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {

Driver& StartInMenu(Driver& game, const StartOptions& options)
{
    game.StartWith(options);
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
    Profile::adventure.CompleteLevel();
    PuzzleManager::CompleteLevel();
    AdventureMenuPanel::Show();
    return game.Frame();
}

Driver& OpenPuzzlesTab(Driver& game)
{
    // TODO: tap profileBtn and puzzlesBtn instead, once the profile window mounts the tab.
    PuzzlesTabBehaviour* tab = nullptr;
    UI::mainMenuPanel.behaviour->GetNode().AddChild("window", [&](Node& root) {
        tab = BuildPuzzlesTab(skin::Window(root, {}, {940, 1560}).body).Stretch({20, 100, 20, 40});
    });
    tab->Open();
    return game.Wait(1s);
}

} // namespace zelkor
