#pragma once

#include "engine/motion/Tween.h"
#include "meta/menu/MenuPanel.h"

namespace zelkor {

class AlphaGroup;
class MenuPuzzleController;
class ParticleEffect;
class SwapSpriteButton;

/// The first screen: it starts the adventure or a classic game, and opens at most one event or offer as it appears.
class MainMenuPanel : public MenuPanel {
public:
    MenuPuzzleController* puzzleController = nullptr;
    TapHandler* classicBtn = nullptr;
    TapHandler* logoBtn = nullptr;
    SwapSpriteButton* adventureBtn = nullptr;
    LangText* adventureLabel = nullptr;
    ParticleEffect* confetti = nullptr;
    /// Greyed out when the adventure has no level left.
    AlphaGroup* noLevelsMatarial = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;

    void ShowLevelsLeft(bool hasLevel);
    void ShowEvents();

    void ShowClassic();
    void WhenAdventureTap();
    void TapLogo();
    void StopConfetti();

    Tween logoTween;
};

} // namespace zelkor
