/*
 * Decides for each kind of pack tile whether it shows and what it is filled with. The kinds that
 * override OnCreate call the base first, which loads the pack, and then tie UpdateView to the
 * purchases, ad settings or countdown that can change the offer. Each update checks the conditions
 * again before it fills anything in.
 */
#include "meta/bank/BundleTiles.h"

#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileSettings.h"
#include "core/calendar/Calendar.h"
#include "core/utils/StringUtils.h"
#include "engine/text/Label.h"
#include "meta/bank/BundleItemList.h"
#include "ui/components/CountdownTimer.h"

namespace zelkor {
namespace {

constexpr const char* kTimerKey = "#timer_2b";

void FollowPurchases(BundleItem& tile)
{
    // The id is dropped, so buying any pack makes the tile check itself again.
    Profile::payments.onPackBought.Add(&tile, [&tile](const std::string&) { tile.UpdateView(); });
}

void FollowAds(BundleItem& tile)
{
    Profile::settings.onAdsChanged.Add(&tile, &BundleItem::UpdateView);
}

void FollowTimer(BundleItem& tile, CountdownTimer& timer)
{
    timer.SetProvider(&Calendar::GetTime).onComplete.Add(&tile, &BundleItem::UpdateView);
}

} // namespace

void MultiItemBundle::OnCreate()
{
    BundleItem::OnCreate();
    if (timer)
        FollowTimer(*this, *timer);
    FollowPurchases(*this);
}

void MultiItemBundle::UpdateView()
{
    if (!IsAvailable()) {
        Hide();
        return;
    }

    ShowPrice();
    if (items)
        items->SetItems(packData->items.OrEmpty());
    if (timer)
        ShowPeriod();
}

void MultiItemBundle::ShowPeriod()
{
    const std::string& period = packData->requirements->period.OrEmpty();
    // A pack without a period keeps its tile and loses only the timer.
    timer->GetNode().SetActive(!period.empty());
    if (!period.empty())
        timer->SetKeys(kTimerKey).Countdown(Profile::events.GetPeriodEndTime(period));
}

void SmallBundleItem::UpdateView()
{
    // The test for no items also guards the reads of the first item and of the list below.
    if (!IsOffered() || packData->items.OrEmpty().empty()) {
        Hide();
        return;
    }

    // The first item in the configuration's order gives the number: for 5000 of one item and then
    // 2 of another, the label shows 5000.
    label->SetText(StringUtils::ToDelimiterString(packData->items->front().second));
    ShowPrice();
    if (items)
        items->SetItems(*packData->items);
}

void RemoveAdsBundle::OnCreate()
{
    BundleItem::OnCreate();
    FollowPurchases(*this);
    FollowAds(*this);
}

void RemoveAdsBundle::UpdateView()
{
    // RemoveAdsPromoBundle tests the same flag the other way round, so the two never pass their
    // checks together.
    if (Profile::settings.IsAdsPromoActive() || !IsAvailable())
        Hide();
    else
        ShowPrice();
}

void RemoveAdsPromoBundle::OnCreate()
{
    BundleItem::OnCreate();
    FollowTimer(*this, *timer);
    FollowPurchases(*this);
    FollowAds(*this);
}

void RemoveAdsPromoBundle::UpdateView()
{
    // Stopped before the checks, so that the early return leaves no countdown running on a hidden
    // tile.
    timer->Stop();
    if (!Profile::settings.IsAdsPromoActive() || !IsAvailable()) {
        Hide();
        return;
    }

    ShowPrice();
    lifesLabel->SetText(StringUtils::ToDelimiterString(packData->items.OrEmpty().ValueOr("lifes", 0)));
    timer->SetKeys(kTimerKey).Countdown(Profile::settings.GetEndAdsPromo());
}

} // namespace zelkor
