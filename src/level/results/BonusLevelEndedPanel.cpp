/*
 * Pays out the items of a bonus level exactly once, or twice over after a rewarded advertisement.
 * `collected` is what the window displays and `owed` is what is still to be paid; Grant empties
 * `owed`, so a pause, Continue and OnDestroy may each call it in any order. Both buttons end in
 * Continue, which grants before it leaves.
 */
#include "level/results/BonusLevelEndedPanel.h"

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "meta/bank/BundleItemList.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "services/ads/AdsController.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/audio/SoundController.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void BonusLevelEndedPanel::Show(TextMap<int> collected)
{
    UI::bonusLevelEndedPanel.Show(std::move(collected));
}

void BonusLevelEndedPanel::OnShow(const PanelData& data)
{
    takeBtn->onTap.Add(this, &BonusLevelEndedPanel::WhenTake);
    doubleBtn->onTap.Add(this, &BonusLevelEndedPanel::WhenDouble);
    SoundController::ClearMusic();
    Application::snd().adventureWin.PlayEffect();

    owed = collected = data.Get<TextMap<int>>(0);
    items->SetItems(collected);
    // Nobody should sit through an advertisement for twice nothing.
    doubleBtn->GetNode().SetActive(!collected.empty());
    // A window that the pause itself has brought up is not told of that pause.
    OnPause(Engine::IsPaused());
}

void BonusLevelEndedPanel::OnPause(bool paused)
{
    // A paused game may be ended without another frame.
    if (paused)
        Grant();
}

void BonusLevelEndedPanel::OnDestroy()
{
    Grant();
}

void BonusLevelEndedPanel::TakeChoice()
{
    // Both buttons are disabled at the first tap, so that only one of the two choices can be under
    // way.
    Application::snd().tapBtn.PlayEffect();
    takeBtn->disabled = true;
    doubleBtn->disabled = true;
}

void BonusLevelEndedPanel::WhenTake()
{
    TakeChoice();
    AdsController::ShowInterstitial(AdContext::AdventureWin, {this, &BonusLevelEndedPanel::Continue});
}

void BonusLevelEndedPanel::WhenDouble()
{
    TakeChoice();
    AdsController::ShowRewarded(AdContext::DoubleBonus, {this, &BonusLevelEndedPanel::DoubleBonus},
                                {this, &BonusLevelEndedPanel::Continue});
}

void BonusLevelEndedPanel::DoubleBonus()
{
    // With 5 of an item, an unpaid 5 in `owed` becomes 10. If a pause has already paid it, `owed`
    // is empty and the entry starts from 0, so only the other 5 is added. The display shows 10 in
    // both cases.
    for (auto& [item, count] : collected) {
        owed[item] += count;
        count *= 2;
    }
    items->SetItems(collected);
    isBonusDoubled = true;
    Continue();
}

void BonusLevelEndedPanel::Continue()
{
    Grant();
    UI::levelPanel.Close();
    AdventureMenuPanel::Show();
    Close();
}

void BonusLevelEndedPanel::Grant()
{
    // The exchange leaves `owed` empty as it hands the items over, so a later call finds nothing
    // to pay.
    if (!owed.empty())
        Profile::items.AccureItems(std::exchange(owed, {}), isBonusDoubled ? "double_bonus" : "single_bonus", "earned");
}

} // namespace zelkor
