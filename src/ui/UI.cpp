/*
 * Creates the Panel objects of the game and binds the static references of UI to them. Each
 * definition calls Register, which allocates a panel with its template path and layer and appends
 * it to one shared list, the one that All returns. This happens during static initialisation, from
 * top to bottom, so the list has to be defined above the panels.
 */
#include "ui/UI.h"

namespace zelkor {
namespace {

/// The alert lies above every dialog: its news may come while any of them is open, and its one button must be in reach.
enum class Layer { Base = 0, Window = 2, SubWindow = 3, Bank = 4, Dialog = 5, Alert = 6 };

/// Like the scene it is never destructed.
auto& screens = *new std::vector<Panel*>;

// The panels are allocated one by one and the vector holds only pointers. When it grows it moves
// the pointers, not the panels, so the references handed out earlier stay valid. Nothing deletes
// the panels.
Panel& Register(const char* resourcePath, Layer layer)
{
    return *screens.emplace_back(new Panel(resourcePath, int(layer)));
}

} // namespace

// The order of these definitions, not that of the declarations in the header, decides the order of
// All. Keep the two lists in step, as the header promises its own order.
Panel& UI::preloaderPanel = Register("UI/Menu/PreloaderPanel", Layer::Base);
Panel& UI::levelPanel = Register("UI/Level/LevelPanel", Layer::Base);
Panel& UI::mainMenuPanel = Register("UI/Menu/MainMenuPanel", Layer::Base);
Panel& UI::reviveTestPanel = Register("UI/Revive/ReviveTestPanel", Layer::Window);
Panel& UI::classicRecordPanel = Register("UI/Classic/ClassicRecordPanel", Layer::Window);
Panel& UI::classicGameOverPanel = Register("UI/Classic/ClassicGameOverPanel", Layer::Window);
Panel& UI::adventureCompletePanel = Register("UI/Adventure/AdventureCompletePanel", Layer::Window);
// The path says Failed where the member says Fail. The path is the resource key, so it must not be
// adjusted to the member's name.
Panel& UI::adventureFailPanel = Register("UI/Adventure/AdventureFailedPanel", Layer::Window);
Panel& UI::adventureGoalsPanel = Register("UI/Adventure/AdventureGoalsPanel", Layer::Window);
Panel& UI::adventureMenuPanel = Register("UI/Adventure/AdventureMenuPanel", Layer::Base);
Panel& UI::boosterOpenedPanel = Register("UI/Level/BoosterOpenedPanel", Layer::Base);
Panel& UI::settingsPanel = Register("UI/Menu/SettingsPanel", Layer::Window);
Panel& UI::puzzleCompletedPanel = Register("UI/Adventure/PuzzleCompletedPanel", Layer::Window);
Panel& UI::alertPanel = Register("UI/Menu/AlertPanel", Layer::Alert);
Panel& UI::profilePanel = Register("UI/Profile/ProfilePanel", Layer::Window);
Panel& UI::editProfilePanel = Register("UI/Profile/EditProfilePanel", Layer::SubWindow);
Panel& UI::rateUsPanel = Register("UI/Menu/RateUsPanel", Layer::Dialog);
Panel& UI::removeAdsPanel = Register("UI/Bank/RemoveAdsPanel", Layer::Dialog);
Panel& UI::removeAdsPromoPanel = Register("UI/Bank/RemoveAdsPromoPanel", Layer::Dialog);
Panel& UI::buyLifesPanel = Register("UI/Bank/BuyLifesPanel", Layer::Dialog);
// The bank's layer, 4, is above windows and sub-windows but below dialogs, so a dialog such as
// giveItemPanel at 5 can lie over an open bank.
Panel& UI::bankPanel = Register("UI/Bank/BankPanel", Layer::Bank);
Panel& UI::starterBundlePanel = Register("UI/Bank/StarterBundlePanel", Layer::Dialog);
Panel& UI::giveItemPanel = Register("UI/Bank/GiveItemPanel", Layer::Dialog);
Panel& UI::languagePanel = Register("UI/Menu/LanguagePanel", Layer::SubWindow);
Panel& UI::avatarsPanel = Register("UI/Avatars/AvatarsPanel", Layer::Window);
Panel& UI::avatarsRulesPanel = Register("UI/Avatars/AvatarsRulesPanel", Layer::Dialog);
Panel& UI::avatarsStartPanel = Register("UI/Avatars/AvatarsStartPanel", Layer::Dialog);
Panel& UI::avatarsUnlockPanel = Register("UI/Avatars/AvatarsUnlockPanel", Layer::Dialog);
Panel& UI::avatarsFinishPanel = Register("UI/Avatars/AvatarsFinishPanel", Layer::Dialog);
Panel& UI::wheelPanel = Register("UI/Wheel/WheelPanel", Layer::Window);
Panel& UI::piggyPanel = Register("UI/Piggy/PiggyPanel", Layer::Window);
Panel& UI::starfallPanel = Register("UI/Starfall/StarfallPanel", Layer::Window);
// Takes the dialog layer, 5, to lie over starfallPanel, which is a window at 2.
Panel& UI::starfallRulesPanel = Register("UI/Starfall/StarfallRulesPanel", Layer::Dialog);
Panel& UI::bonusLevelEndedPanel = Register("UI/Adventure/BonusLevelEndedPanel", Layer::Window);

// Hands out the list itself and not a copy. The vector is const to callers, but the panels it
// points to can be changed.
const std::vector<Panel*>& UI::All()
{
    return screens;
}

} // namespace zelkor
