/*
 * Declares the global access point to the screens, as static references that other code uses
 * directly, and a list for code that has to go through them all. The panels behind the references
 * are created in UI.cpp, so adding a screen takes a declaration here and a definition with path
 * and layer there.
 */
#pragma once

#include <vector>

#include "ui/panels/Panel.h"

namespace zelkor {

/// Every screen of the game, and the names of the ad placements.
///
///     UI::settingsPanel.Show();
class UI {
public:
    static constexpr const char* BottomBanner = "bottomBanner";
    static constexpr const char* Interstitial = "interstitial";
    static constexpr const char* Rewarded = "rewarded";

    /// In the order below.
    static const std::vector<Panel*>& All();

    // Bound while the statics of UI.cpp are initialised. The order between source files is not
    // fixed, so the static initialiser of another file must not use them.
    static Panel& preloaderPanel;
    static Panel& levelPanel;
    static Panel& mainMenuPanel;
    static Panel& reviveTestPanel;
    static Panel& classicRecordPanel;
    static Panel& classicGameOverPanel;
    static Panel& adventureCompletePanel;
    static Panel& adventureFailPanel;
    static Panel& adventureGoalsPanel;
    static Panel& adventureMenuPanel;
    static Panel& boosterOpenedPanel;
    static Panel& settingsPanel;
    static Panel& puzzleCompletedPanel;
    static Panel& alertPanel;
    static Panel& profilePanel;
    static Panel& editProfilePanel;
    static Panel& rateUsPanel;
    static Panel& removeAdsPanel;
    static Panel& removeAdsPromoPanel;
    static Panel& buyLifesPanel;
    static Panel& bankPanel;
    static Panel& starterBundlePanel;
    static Panel& giveItemPanel;
    static Panel& languagePanel;
    static Panel& avatarsPanel;
    static Panel& avatarsRulesPanel;
    static Panel& avatarsStartPanel;
    static Panel& avatarsUnlockPanel;
    static Panel& avatarsFinishPanel;
    static Panel& wheelPanel;
    static Panel& piggyPanel;
    static Panel& starfallPanel;
    static Panel& starfallRulesPanel;
    static Panel& bonusLevelEndedPanel;
};

} // namespace zelkor
