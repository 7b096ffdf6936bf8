#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class LangText;

/// What the main and the adventure menu have in common.
class MenuPanel : public PanelBehaviour {
public:
    TapHandler* settingsBtn = nullptr;
    TapHandler* profileBtn = nullptr;
    /// Shown when the adventure has no level left.
    Node* noLevelsState = nullptr;

protected:
    /// Shows the number of the level to play, and the profile button from the level that brings it.
    void ShowProgress(LangText& levelText);
    void ShowSettings();
    void ShowAdventure();
    /// Puts what opening the menu has changed on disk, a moment later.
    static void SaveSoon();

    bool HasStarted(std::string_view eventId) const;

    /// The events that started as this menu opened.
    std::vector<std::string> startedEvents;
};

} // namespace zelkor
