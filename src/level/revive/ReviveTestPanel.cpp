/*
 * Asks the player how a stuck game should go on, and reports the answer to LevelPanel. With no
 * lives left a countdown runs, and its end counts as a cancel. The time passed is kept in
 * `currentTime`, so that purchases and advertisements can stop the count and let it go on from
 * there. Successful ways out meet in Revive; the others go through TryEndGame or EndGame.
 */
#include "level/revive/ReviveTestPanel.h"

#include <cmath>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "level/LevelPanel.h"
#include "level/goals/LevelGoals.h"
#include "meta/bank/BundleTiles.h"
#include "meta/bank/PackManager.h"
#include "scheme/config/MainConfigData.h"
#include "services/ads/AdCover.h"
#include "services/ads/AdsController.h"
#include "services/stats/ZelkorStats.h"
#include "services/stats/records/LevelRecords.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

// Pack offers appear from level 12 on.
constexpr int kLastLevelWithoutOffers = 11;

constexpr float kDigitJumpScale = 1.2f;
constexpr float kDigitSettleTime = 0.3f;
constexpr float kHeartJumpScale = 1.3f;
constexpr float kHeartSettleTime = 0.4f;

// A life that was just bought is reported as "spendlife", because WhenCompleteBuy spends it
// through TrySpendLife.
const char* StatName(ReviveType type)
{
    switch (type) {
    case ReviveType::Purchase: return "purchase";
    case ReviveType::Ad: return "ad";
    case ReviveType::SpendLife: return "spendlife";
    }
    throw Error("Unknown revive type {}", int(type));
}

int Lifes()
{
    return Profile::items.GetCount(ProfileItems::Lifes);
}

bool IsAdventure()
{
    return LevelPanel::instance && LevelPanel::instance->mode == GameMode::Adventure;
}

void Beat(Node& node, float scale, float settleTime)
{
    Tween::Scale(node.SetScale(scale), 1, settleTime);
}

} // namespace

void ReviveTestPanel::Show()
{
    UI::reviveTestPanel.Show();
}

void ReviveTestPanel::PauseCountdown()
{
    // Clearing the flag, besides killing the tween, keeps a change of the ad cover from starting
    // the count again.
    isCounting = false;
    timeTween.Kill();
}

void ReviveTestPanel::ResumeCountdown()
{
    // Killing the old tween first makes repeated calls harmless: there is never more than one
    // count running.
    timeTween.Kill();
    isCounting = true;
    // Coming back to the game can bring an interstitial, and the offer must not run out beneath it.
    if (AdCover::IsUp())
        return;

    // The tween covers only what remains. With a reviveTime of 10 and 4 seconds gone, it runs from
    // 4 to 10 in 6 seconds, and linear easing keeps it in step with real time.
    const float total = Cfg::main->reviveTime;
    timeTween = Tween::Value(this, currentTime, total, total - currentTime, [this](float time) { UpdateTime(time); });
    timeTween.SetEase(Ease::Linear).OnComplete(this, &ReviveTestPanel::TryEndGame);
    UpdateTime(currentTime);
}

void ReviveTestPanel::WhenAdCoverChanged()
{
    // When the cover goes up, ResumeCountdown stops the tween but leaves `isCounting` set; when it
    // comes down, the same call starts the count again from `currentTime`. A count that was paused
    // on purpose stays paused.
    if (isCounting)
        ResumeCountdown();
}

void ReviveTestPanel::OnCreate()
{
    AdCover::onChanged.Add(this, &ReviveTestPanel::WhenAdCoverChanged);
    adsBtn->onTap.Add(this, &ReviveTestPanel::TryRevive);
    reviveBtn->onTap.Add(this, &ReviveTestPanel::TrySpendLife);
    cancelBtn->onTap.Add(this, &ReviveTestPanel::TryEndGame);
    cancelBtn2->onTap.Add(this, &ReviveTestPanel::TryEndGame);
    // Ahead of the tiles' own handlers, within which the purchase begins and ends.
    buyLifesOffer1->buyBtn->onTap.AddFirst(this, &ReviveTestPanel::WhenStartBuy);
    buyLifesOffer2->buyBtn->onTap.AddFirst(this, &ReviveTestPanel::WhenStartBuy);
}

void ReviveTestPanel::OnShow(const PanelData&)
{
    showOffers = Profile::adventure.data->currentLevel > kLastLevelWithoutOffers;
    UpdateView();
}

void ReviveTestPanel::UpdateView()
{
    const bool hasLifes = Lifes() > 0;
    lifesCounter->SetText(std::to_string(Lifes()));
    noLifesContainer->SetActive(!hasLifes);
    hasLifesContainer->SetActive(hasLifes);

    header->SetActive(true);
    // A classic game has no goal, and would always be told 0 percent.
    goalLabel->GetNode().SetActive(IsAdventure());
    // Without a level screen the progress is taken as 0.
    const int percent = LevelPanel::instance ? LevelPanel::instance->goals->GetProgressPercent() : 0;
    goalLabel->Set(LangKey("#revive_goals_a").Add("percent", percent));
    // A player with a life gets no countdown and no offers, so the rest is only for one without.
    if (hasLifes)
        return;

    heart->SetActive(true);
    staticHeart->SetActive(false);
    cancelBtn2->GetNode().SetActive(false);
    progressContainer->SetActive(true);
    ResumeCountdown();
    ShowOffers();
}

void ReviveTestPanel::ShowOffers()
{
    const bool hasWallet = Profile::events.IsEventStarted("openWallet");
    // The container hides both offers at once; the choice between them matters only while it is
    // shown.
    offerContainer->SetActive(showOffers);
    // The other is left as it is: it may have hidden itself for want of a pack.
    (hasWallet ? buyLifesOffer2->GetNode() : buyLifesOffer1->GetNode()).SetActive(false);
}

void ReviveTestPanel::UpdateTime(float elapsed)
{
    currentTime = elapsed;
    const float total = Cfg::main->reviveTime;
    // The bar empties as time passes: 4 of 10 seconds gone leave it at 0.6. A total of zero gives
    // an empty bar instead of a division by zero.
    bar->SetFillAmount(total > 0 ? (total - elapsed) / total : 0);

    // Rounding up keeps a started second on show: with 6.8 seconds left the label reads 7, and 0
    // appears only at the very end.
    const int secondsLeft = static_cast<int>(std::ceil(total - elapsed));
    // This runs on every tween step, but the label, the beat and the tick are due only when the
    // whole second changes. A resume within the same second therefore does not tick twice.
    if (std::exchange(currentCountDown, secondsLeft) == secondsLeft)
        return;

    countdown->SetText(std::to_string(secondsLeft));
    Beat(countdown->GetNode(), kDigitJumpScale, kDigitSettleTime);
    // Zero is still shown, but without a heartbeat or a tick, as TryEndGame plays its own sound.
    if (secondsLeft <= 0)
        return;
    Beat(*heartPulse, kHeartJumpScale, kHeartSettleTime);
    Application::snd().reviveTick.PlayEffect();
}

void ReviveTestPanel::TryRevive()
{
    Application::snd().tapBtn.PlayEffect();
    PauseCountdown();
    // Either outcome closes the window. Till then a second tap would be refused an ad, and that ends the level.
    for (TapHandler* button :
         {adsBtn, reviveBtn, cancelBtn, cancelBtn2, buyLifesOffer1->buyBtn, buyLifesOffer2->buyBtn})
        button->disabled = true;

    AdsController::ShowRevive(IsAdventure() ? AdContext::AdventureRevive : AdContext::ClassicRevive,
                              {this, &ReviveTestPanel::ReviveByAd}, {this, &ReviveTestPanel::EndGame});
}

void ReviveTestPanel::ReviveByAd()
{
    Revive(ReviveType::Ad);
}

void ReviveTestPanel::TrySpendLife()
{
    // ConsumeItem does the spending, and a refusal ends the level without a second question.
    if (!LevelPanel::instance || !LevelPanel::instance->ConsumeItem(ProfileItems::Lifes, 1)) {
        EndGame();
        return;
    }
    Application::snd().spentLife.PlayEffect();
    Revive(ReviveType::SpendLife);
}

void ReviveTestPanel::WhenStartBuy()
{
    // The listener is added as the purchase starts, ahead of the tile's own handler, so that even
    // a purchase that ends at once is heard.
    PackManager::onPurchaseEnded.Add(this, &ReviveTestPanel::WhenCompleteBuy);
    PauseCountdown();
}

void ReviveTestPanel::WhenCompleteBuy(const std::string&)
{
    // Success is judged by the lives now held, not by the pack's name. If there are still none,
    // the count goes on where it stopped.
    if (Lifes() > 0)
        TrySpendLife();
    else
        ResumeCountdown();
}

void ReviveTestPanel::Revive(ReviveType type)
{
    // The use is reported before the window closes and the board is revived.
    ZelkorStats::Send(ReviveUseStatEvent(StatName(type)));
    Close();
    if (LevelPanel::instance)
        LevelPanel::instance->Revive();
}

void ReviveTestPanel::TryEndGame()
{
    // Reached by a cancel button or by the count running out. Pausing first keeps the tween from
    // calling this again.
    Application::snd().reviveElapsed.PlayEffect();
    PauseCountdown();
    Close();
    if (LevelPanel::instance)
        LevelPanel::instance->TryEndGame();
}

// The way out after a refused advertisement or life. It calls LevelPanel's EndGame, where a cancel
// or a timeout calls its TryEndGame.
void ReviveTestPanel::EndGame()
{
    Close();
    if (LevelPanel::instance)
        LevelPanel::instance->EndGame();
}

} // namespace zelkor
