/*
 * Defines the four offer windows on top of OfferPanel, each adding its own contents in OnShow.
 * Each constructor picks the signal that closes its window: onPurchaseSuccess for the two
 * remove-ads offers, onPurchaseEnded for the bundle and the lives. The base's OnShow must be
 * called from each override, as it renders the price.
 */
#include "meta/offers/OfferPanels.h"

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileSettings.h"
#include "core/utils/StringUtils.h"
#include "engine/text/Label.h"
#include "meta/bank/BundleItemList.h"
#include "meta/bank/PackManager.h"
#include "services/ads/AdsController.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {

RemoveAdsPanel::RemoveAdsPanel() : OfferPanel(PackName, PackManager::onPurchaseSuccess) {}

void RemoveAdsPanel::Show()
{
    ShowIfConfigured(UI::removeAdsPanel, PackName);
}

void RemoveAdsPanel::OnShow(const PanelData& data)
{
    Application::snd().windowOpen.PlayEffect();
    OfferPanel::OnShow(data);
    // Paired with the unlock in OnClose, which has to pass the same panel to release this lock.
    AdsController::LockAdShowing(this);
}

void RemoveAdsPanel::OnClose()
{
    AdsController::UnlockAdShowing(this);
}

RemoveAdsPromoPanel::RemoveAdsPromoPanel() : OfferPanel(PackName, PackManager::onPurchaseSuccess) {}

void RemoveAdsPromoPanel::Show()
{
    ShowIfConfigured(UI::removeAdsPromoPanel, PackName);
}

void RemoveAdsPromoPanel::OnShow(const PanelData& data)
{
    Application::snd().windowOpen.PlayEffect();
    OfferPanel::OnShow(data);
    // A pack without an item list, or without lives in it, shows 0.
    lifesLabel->SetText(StringUtils::ToDelimiterString(packData->items.OrEmpty().ValueOr(ProfileItems::Lifes, 0)));
    CountDownToClose(*timer, Profile::settings.GetEndAdsPromo());
    AdsController::LockAdShowing(this);
}

void RemoveAdsPromoPanel::OnClose()
{
    AdsController::UnlockAdShowing(this);
}

StarterBundlePanel::StarterBundlePanel() : OfferPanel(PackName, PackManager::onPurchaseEnded) {}

void StarterBundlePanel::Show()
{
    ShowIfConfigured(UI::starterBundlePanel, PackName);
}

void StarterBundlePanel::OnShow(const PanelData& data)
{
    OfferPanel::OnShow(data);
    items->SetItems(packData->items.OrEmpty());
    // The pack's name doubles as the id of the calendar period, so renaming one without the other
    // would break the countdown.
    CountDownToClose(*timer, Profile::events.GetPeriodEndTime(PackName));
}

BuyLifesPanel::BuyLifesPanel() : OfferPanel(PackName, PackManager::onPurchaseEnded) {}

void BuyLifesPanel::Show()
{
    ShowIfConfigured(UI::buyLifesPanel, PackName);
}

void BuyLifesPanel::OnShow(const PanelData& data)
{
    OfferPanel::OnShow(data);
    // Shows the count of the first item only. The check keeps front() away from a null or empty
    // list, which shows 0.
    countLabel->SetText(std::to_string(packData->items.IsNullOrEmpty() ? 0 : packData->items->front().second));
}

} // namespace zelkor
