/*
 * Shows an interstitial and tells its requester when it is over. Show refuses or hands the request
 * to the network, whose reports then arrive in the When methods. Closing and failing to display
 * both lead to End, which lifts the cover, loads the unit again and runs the callback. The signals
 * are shared by all placements, so they belong to one request at a time.
 */
#include "services/ads/InterstitialAdController.h"

#include "engine/base/Log.h"
#include "scheme/config/AdMediationSettingsData.h"
#include "services/ads/AdCover.h"
#include "services/ads/AdMediation.h"

namespace zelkor {

void InterstitialAdController::Init(const AdMediationSettingsData& settings)
{
    CreateUnits(settings, PlacementType::Interstitial, "interstitial");
}

bool InterstitialAdController::Show(const std::string& name, const Handler<>& endCallback, const std::string& context)
{
    std::string adUnitId;
    // IsReady also fills adUnitId, so nothing below may use the id unless this test has passed.
    if (AdMediation::isDisabled || !AdMediation::isInited || !IsReady(name, adUnitId))
        return false;

    // Only now, so that a refused request does not strand the requester whose advertisement is on the screen.
    Clear();
    // Registered before the network is called, since a network may report a failed display from
    // inside its Show, as HouseAds does when its panel is taken. True therefore means handed over,
    // not displayed.
    onEnd.Once(endCallback);
    Log::Message("Show interstitial {}", adUnitId);
    AdNetwork::Get().Show(format, adUnitId, context);
    return true;
}

// Show calls this too, so a listener put on onShown before an accepted request is dropped by it.
void InterstitialAdController::Clear()
{
    onEnd.RemoveAll();
    onShown.RemoveAll();
}

void InterstitialAdController::WhenLoaded(const AdInfo& ad)
{
    Log::Message("Interstitial loaded");
    ResetAttempts(ad.adUnitId);
}

void InterstitialAdController::WhenLoadFailed(const std::string& adUnitId, const std::string& error)
{
    Log::Message("Interstitial failed to load with error code: {}", error);
    RetryLater(adUnitId);
}

void InterstitialAdController::WhenClicked(const AdInfo& ad)
{
    Log::Message("Interstitial ad clicked");
    SendTap(ad);
}

void InterstitialAdController::WhenRevenuePaid(const AdInfo& ad)
{
    Log::Message("Interstitial revenue paid");
    SendRevenue(ad);
}

void InterstitialAdController::WhenDisplayed(const AdInfo& ad)
{
    Log::Message("Interstitial shown");
    AdCover::SetShown(format, true);
    SendShown(ad);
    onShown.Fire();
}

void InterstitialAdController::WhenDisplayFailed(const AdInfo& ad, const std::string& error)
{
    Log::Message("Interstitial failed to display with error code: {}", error);
    // Treated like a close, or the requester would wait for a callback that does not come.
    End(ad);
}

void InterstitialAdController::WhenHidden(const AdInfo& ad)
{
    Log::Message("Interstitial dismissed");
    End(ad);
}

void InterstitialAdController::End(const AdInfo& ad)
{
    // The cover is lifted and the next load started before the callback, so the requester carries
    // on with the screen uncovered.
    AdCover::SetShown(format, false);
    Load(ad.adUnitId);
    onEnd.Fire();
    Clear();
}

} // namespace zelkor
