/*
 * Declares the profile window, which switches between three tabs through their common base and
 * remembers the open one.
 */
#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class AchievementsTabBehaviour;
class AProfileTab;
class AvatarsTabBehaviour;
class PuzzlesTabBehaviour;

// Passed to Show to choose the tab that the window starts on.
enum class ProfileTabs { Achievements = 0, Puzzles = 1, Avatars = 2 };

/// The player's own window: achievements, pictures and avatars, one tab at a time.
class ProfilePanel : public PanelBehaviour {
public:
    static void Show(ProfileTabs tab);

    // Switches to the given tab, and does nothing if it is already open.
    void Open(AProfileTab& tab);
    void ShowAchievements();
    void ShowPuzzles();
    void ShowAvatars();

    TapHandler* closeBtn = nullptr;
    TapHandler* achievementsBtn = nullptr;
    TapHandler* puzzlesBtn = nullptr;
    TapHandler* avatarsBtn = nullptr;
    TapHandler* editBtn = nullptr;
    AchievementsTabBehaviour* achievements = nullptr;
    PuzzlesTabBehaviour* puzzles = nullptr;
    AvatarsTabBehaviour* avatars = nullptr;
    Node* puzzleNotification = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;
    // Gives the open tab its Close call, where it drops its handlers and rows.
    void OnClose() override { CloseCurrentTab(); }

    void CloseCurrentTab();
    void UpdateNotifications();
    void WhenEdit();

    // Null while no tab is open. Not owned: it points to one of the three tabs above.
    AProfileTab* currentTab = nullptr;
};

} // namespace zelkor
