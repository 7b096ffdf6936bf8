/*
 * Builds the main menu from the parts it shares with the adventure menu, and adds the logo, the
 * button for the classic game and the confetti. The panel keeps pointers to what changes later.
 */
#include "meta/menu/MainMenuPanel.h"

#include "engine/scene/AlphaGroup.h"
#include "templates/menu/MenuParts.h"

namespace zelkor {
namespace {

void BuildMainMenuPanel(Node& root)
{
    auto& panel = root.Add<MainMenuPanel>();
    skin::Backdrop(root);
    panel.logoBtn = skin::Logo(MenuRow(root, 610)).Named("logoBtn");
    panel.puzzleController = BuildPictureCard(root);

    const auto play = PlayButton(root);
    panel.adventureBtn = play;
    panel.adventureLabel = play.label.Named("adventureLabel");
    panel.noLevelsMatarial = play.With<AlphaGroup>();
    // Sits 100 units above the middle of the play button, which stays in place below it.
    panel.noLevelsState = skin::Tag(PlayPlace(root), "#menu_no_levels", skin::Ink(38), skin::kCream, 680)
                              .At(0, 100)
                              .Named("noLevelsState");
    panel.classicBtn = SecondButton(root, "#menu_classic", skin::Orange).Named("classicBtn");

    BuildMenuButtons(root);
    BuildMenuTopBar(root, panel);
    skin::BannerStrip(root);

    panel.confetti = skin::Confetti(root).At(0, 560);
    // Opening the menu must not set off the confetti, so it waits to be played.
    panel.confetti->settings.playsOnEnable = false;
    panel.confetti->settings.speed = {400, 1300};
}

const TemplateEntry entry{"UI/Menu/MainMenuPanel", BuildMainMenuPanel};

} // namespace
} // namespace zelkor
