/*
 * Celebrates a win and then leaves by itself. OnShow starts the delay, plays the win effect and
 * fills the goals; control then passes by callback through an interstitial to Continue, which
 * swaps the level screen for the adventure menu.
 */
#include "level/results/AdventureCompletePanel.h"

#include "app/Application.h"
#include "engine/motion/Tween.h"
#include "level/results/ResultGoals.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "services/ads/AdsController.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/audio/SoundController.h"

namespace zelkor {

void AdventureCompletePanel::OnShow(const PanelData& data)
{
    // The window has no other way out, so this comes before anything can fail.
    Sequence(this).AppendInterval(closeDelay).AppendCallback(this, &AdventureCompletePanel::WhenDelayEnded);

    SoundController::ClearMusic();
    Application::snd().adventureWin.PlayEffect();
    // Slot 0 must hold the goals. They are shown as completed, at a multiplier of 1.
    FillGoals(*goals, *divider, data.Get<std::vector<GoalData>>(0), 1, true);
}

void AdventureCompletePanel::WhenDelayEnded()
{
    Application::snd().tapBtn.PlayEffect();
    AdsController::ShowInterstitial(AdContext::AdventureWin, {this, &AdventureCompletePanel::Continue});
}

void AdventureCompletePanel::Continue()
{
    UI::levelPanel.Close();
    AdventureMenuPanel::Show();
    Close();
}

} // namespace zelkor
