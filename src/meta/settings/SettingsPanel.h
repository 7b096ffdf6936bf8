#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Image;
class LangText;
struct Sprite;

/// The settings window. Its three switches act at once, and reach the profile when the window closes or the game is
/// paused. It also leads to the languages, the privacy page, the consent dialog, support and the debug console.
class SettingsPanel : public PanelBehaviour {
public:
    void UpdateButtons();

    TapHandler* closeBtn = nullptr;
    TapHandler* privacyBtn = nullptr;
    TapHandler* gdprBtn = nullptr;
    TapHandler* writeBtn = nullptr;
    TapHandler* musicBtn = nullptr;
    TapHandler* soundBtn = nullptr;
    TapHandler* hapticsBtn = nullptr;
    TapHandler* langBtn = nullptr;
    TapHandler* versionBtn = nullptr;

    Image* musicImage = nullptr;
    Image* soundImage = nullptr;
    Image* hapticsImage = nullptr;
    const Sprite* musicOnSprite = nullptr;
    const Sprite* musicOffSprite = nullptr;
    const Sprite* soundOnSprite = nullptr;
    const Sprite* soundOffSprite = nullptr;
    const Sprite* hapticsOnSprite = nullptr;
    const Sprite* hapticsOffSprite = nullptr;
    LangText* version = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;
    void OnClose() override { StoreSwitches(); }
    void OnPause(bool paused) override;
    void OnTapOutside() override { WhenClose(); }

    void ToggleSound();
    void ToggleMusic();
    void ToggleHaptics();
    void StoreSwitches() const;

    static void WhenOpenLanguage();
    static void GotoPrivacy();
    static void OpenGDPR();
    static void WriteEmail();
    static void OpenCheatPanel();

    bool isSound = true;
    bool isMusic = true;
    bool isHaptics = true;
};

} // namespace zelkor
