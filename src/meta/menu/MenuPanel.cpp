/*
 * Holds the steps that the menus share: showing progress, opening settings, starting the
 * adventure, and a delayed save. HasStarted only reads startedEvents, so a derived menu has to
 * fill that list first.
 */
#include "meta/menu/MenuPanel.h"

#include <algorithm>

#include "app/Application.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

namespace {

constexpr int kLastLevelWithoutProfile = 8;
constexpr TimeSpan kSaveDelay = 100ms;

} // namespace

void MenuPanel::ShowProgress(LangText& levelText)
{
    const int level = Profile::adventure.data->currentLevel;
    // The limit itself still hides the button: at level 8 it is off, at level 9 it is on.
    profileBtn->GetNode().SetActive(level > kLastLevelWithoutProfile);
    levelText.Set("#menu_adventure_lvl").Add("level", level).Render();
}

void MenuPanel::ShowSettings()
{
    Application::snd().tapBtn.PlayEffect();
    UI::settingsPanel.Show();
}

void MenuPanel::ShowAdventure()
{
    if (LevelController::PlayAdventure(false))
        Close();
}

void MenuPanel::SaveSoon()
{
    // The call is bound to a static function and not to the panel, so it needs no menu instance.
    DelayedCall::Once(&Profile::Flush, kSaveDelay);
}

bool MenuPanel::HasStarted(std::string_view eventId) const
{
    return std::ranges::count(startedEvents, eventId) > 0;
}

} // namespace zelkor
