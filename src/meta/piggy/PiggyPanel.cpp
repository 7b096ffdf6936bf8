/*
 * Draws the piggy bank's window from the profile's data and starts the purchase that breaks it.
 * UpdateView redraws the whole window, both when it is shown and when OnBought reports a purchase,
 * so WhenBuy itself changes nothing on screen.
 */
#include "meta/piggy/PiggyPanel.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfilePiggy.h"
#include "core/utils/StringUtils.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "meta/bank/PackManager.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/features/PiggyData.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void PiggyPanel::Show()
{
    UI::piggyPanel.Show();
}

void PiggyPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &PiggyPanel::WhenClose);
    buyBtn->onTap.Add(this, &PiggyPanel::WhenBuy);
}

void PiggyPanel::OnShow(const PanelData&)
{
    Application::snd().windowOpen.PlayEffect();
    Profile::piggy.Show();
    Profile::piggy.OnBought.Add(this, &PiggyPanel::WhenBought);
    UpdateView();
}

void PiggyPanel::UpdateView()
{
    const auto& piggy = *Profile::piggy.data;
    bucksLabel->SetText(StringUtils::ToDelimiterString(piggy.GetBucks()));
    ShowNotes(piggy.GetBucks());

    eyesClosed->SetActive(!piggy.CanBuy());
    disabled->SetActive(!piggy.CanBuy());
    thresholdLabel->Set(
        LangKey("#piggy_threshold").Add("bucks", StringUtils::ToDelimiterString(Cfg::piggy->buyFromBucks)));
    eyesOpened->SetActive(piggy.CanBuy());
    buyBtn->GetNode().SetActive(piggy.CanBuy());
    bucksFull->SetActive(piggy.IsFull());
    bgFull->SetActive(piggy.IsFull());

    // Found is tested first, so it wins over full when both hold. The word completes the language
    // keys, as in #piggy_desc_full and #piggy_tip_full.
    const std::string state = Profile::piggy.IsFound() ? "found" : piggy.IsFull() ? "full" : "filling";
    desc->Set("#piggy_desc_" + state).Render();
    tip->Set("#piggy_tip_" + state).Add("bucks", StringUtils::ToDelimiterString(Cfg::piggy->maxBucks)).Render();
    buyLabel->Set("#bank_buy_btn").Render();
}

void PiggyPanel::ShowNotes(int bucks)
{
    const std::int64_t count = std::ssize(notes);
    std::int64_t below = 0;
    // A note shows once the bucks exceed the share of the notes beneath it. With 4 notes and a
    // maximum of 1000 the limits are 0, 250, 500 and 750, so 500 bucks show two notes and 501 show
    // three. An empty bank shows none, because 0 > 0 is false. Cross-multiplying avoids the
    // rounding of a division, and the 64-bit counters keep the products from overflowing an int.
    for (Node* note : notes)
        note->SetActive(bucks * count > Cfg::piggy->maxBucks * below++);
}

void PiggyPanel::WhenBuy()
{
    if (const BankPackData* pack = Cfg::bank->GetPackData(PackId))
        PackManager::BuyProduct(*pack);
}

} // namespace zelkor
