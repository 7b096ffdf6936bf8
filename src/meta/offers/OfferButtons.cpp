/*
 * Decides when each of the three offer buttons is visible and what a tap on it opens. Each one
 * hooks up its signals in OnCreate and then calls UpdateView once to set its first state. The
 * remove-ads and starter bundle buttons run UpdateView again as signals arrive, so it has to work
 * from any earlier state.
 */
#include "meta/offers/OfferButtons.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileSettings.h"
#include "core/calendar/Calendar.h"
#include "core/time/Ticker.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "meta/offers/OfferPanels.h"
#include "scheme/config/AdsConfigData.h"
#include "services/ads/AdsController.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/CountdownTimer.h"
#include "ui/dialogs/GiveItemPanel.h"

namespace zelkor {
namespace {

// The level itself counts: a limit of 5 is met at level 5.
bool HasReached(int level)
{
    return Profile::adventure.data->currentLevel >= level;
}

} // namespace

void RemoveAdsButton::OnCreate()
{
    onTap.Add(this, &RemoveAdsButton::WhenTap);
    Profile::settings.onAdsChanged.Add(this, &RemoveAdsButton::UpdateView);
    // When the promotion's countdown ends, UpdateView runs again and swaps the promo look for the
    // normal one.
    timer->SetProvider(&Calendar::GetTime).onComplete.Add(this, &RemoveAdsButton::UpdateView);
    UpdateView();
}

void RemoveAdsButton::UpdateView()
{
    const bool isPromo = Profile::settings.IsAdsPromoActive();
    Log::Message("UpdateView {}", isPromo);
    // Stopped on every path, as the button may now be hidden or back to its normal look. Only the
    // promo branch below starts it again.
    timer->Stop();

    // The pack that is checked is the one a tap would offer. While the promotion runs, a missing
    // promo pack hides the button even if the normal pack is configured.
    const bool isShown = !Profile::settings.data->adsDisabled && HasReached(Cfg::ads->removeAdLevel) &&
                         Cfg::bank->GetPackData(isPromo ? RemoveAdsPromoPanel::PackName : RemoveAdsPanel::PackName);
    GetNode().SetActive(isShown);
    if (!isShown)
        return;

    promo->SetActive(isPromo);
    normal->SetActive(!isPromo);
    if (isPromo)
        timer->SetKeys("#timer_2b").Countdown(Profile::settings.GetEndAdsPromo());
}

void RemoveAdsButton::WhenTap()
{
    Application::snd().tapBtn.PlayEffect();
    // Asked anew at the tap, so the window follows the promotion's present state and not the look
    // drawn last.
    if (Profile::settings.IsAdsPromoActive())
        RemoveAdsPromoPanel::Show();
    else
        RemoveAdsPanel::Show();
}

void StarterBundleBtn::OnCreate()
{
    // Looked up once. If the pack is not configured, packData stays empty and UpdateView keeps the
    // button hidden.
    if (const BankPackData* pack = Cfg::bank->GetPackData(StarterBundlePanel::PackName))
        packData = *pack;
    onTap.Add(this, &StarterBundleBtn::WhenTap);
    Calendar::onStarted.Add(this, &StarterBundleBtn::WhenPeriodStarted);
    Profile::payments.onPackBought.Add(this, [this](const std::string&) { UpdateView(); });
    // Nothing announces the end of the period, after which the window would close as it opens.
    Ticker::onEverySecond.Add(this, &StarterBundleBtn::UpdateView);
    UpdateView();
}

void StarterBundleBtn::UpdateView()
{
    GetNode().SetActive(packData && packData->requirements->IsMet());
}

void StarterBundleBtn::WhenTap()
{
    Application::snd().tapBtn.PlayEffect();
    StarterBundlePanel::Show();
}

void StarterBundleBtn::WhenPeriodStarted(const CalendarActiveRange& period)
{
    // The event that starts the period, which the pack may also require, counts as started only afterwards.
    if (period.id == StarterBundlePanel::PackName)
        DelayedCall::Once(this, &StarterBundleBtn::UpdateView);
}

void WatchAdBtn::OnCreate()
{
    onTap.Add(this, &WatchAdBtn::WhenTap);
    UpdateView();
}

void WatchAdBtn::UpdateView()
{
    const WatchAdData& offer = *Cfg::bank->watchAd;
    const bool hasReward = !offer.items.IsNullOrEmpty();
    GetNode().SetActive(hasReward && HasReached(offer.level));
    // front() needs a non-empty list, so without a reward the label is left alone. A first item
    // with a count of 50 gives "+50".
    if (hasReward)
        countLabel->SetText(fmt::format("+{}", offer.items->front().second));
}

void WatchAdBtn::WhenTap()
{
    Application::snd().tapBtn.PlayEffect();
    AdsController::ShowRewarded(AdContext::GetBucks, &WatchAdBtn::AddItems);
}

void WatchAdBtn::AddItems()
{
    // Pays only the first item, the same one whose count the label shows. The list cannot be empty
    // when it is configured as it was at creation, since without a reward the button is hidden.
    const auto& [item, count] = Cfg::bank->watchAd->items->front();
    GiveItemPanel::Show(item, count, "ad_rewarded", "earned");
}

} // namespace zelkor
