/*
 * Shows a rewarded advertisement and settles its request once, as completed or canceled. Show
 * registers both callbacks and calls the network. A reward runs the first and drops the second; a
 * close or a failed display goes to Cancel, which does the reverse. The listeners themselves are
 * the record of whether a request is still open.
 */
#include "services/ads/RewardedAdController.h"

#include "engine/base/Log.h"
#include "scheme/config/AdMediationSettingsData.h"
#include "services/ads/AdCover.h"
#include "services/ads/AdMediation.h"

namespace zelkor {

void RewardedAdController::Init(const AdMediationSettingsData& settings)
{
    CreateUnits(settings, PlacementType::Rewarded, "rewarded");
}

bool RewardedAdController::Show(const std::string& name, const Handler<>& completeCallback,
                                const Handler<>& cancelCallback, const std::string& context)
{
    std::string adUnitId;
    // AdMediation::isDisabled is not asked here, unlike for interstitials, so rewarded
    // advertisements stay available once ads are removed.
    if (!AdMediation::isInited || !IsReady(name, adUnitId))
        return false;

    // Only now, so that a second tap does not cost the reward of the advertisement that is on the screen.
    Clear();
    onComplete.Once(completeCallback);
    onCanceled.Once(cancelCallback);
    Log::Message("Show rewarded {}", adUnitId);
    AdNetwork::Get().Show(format, adUnitId, context);
    return true;
}

void RewardedAdController::Clear()
{
    onComplete.RemoveAll();
    onCanceled.RemoveAll();
    onShown.RemoveAll();
}

bool RewardedAdController::IsPending() const
{
    // A listener on onComplete marks an open request: Show adds it, and both the reward and Cancel
    // take it away.
    return onComplete.HasListeners();
}

void RewardedAdController::WhenLoaded(const AdInfo& ad)
{
    Log::Message("Rewarded ad loaded");
    ResetAttempts(ad.adUnitId);
}

void RewardedAdController::WhenLoadFailed(const std::string& adUnitId, const std::string&)
{
    RetryLater(adUnitId);
}

void RewardedAdController::WhenClicked(const AdInfo& ad)
{
    Log::Message("Rewarded ad clicked");
    SendTap(ad);
}

void RewardedAdController::WhenRevenuePaid(const AdInfo& ad)
{
    Log::Message("Rewarded ad revenue paid");
    SendRevenue(ad);
}

void RewardedAdController::WhenDisplayed(const AdInfo& ad)
{
    Log::Message("Rewarded ad displayed");
    AdCover::SetShown(format, true);
    SendShown(ad);
    onShown.Fire();
}

void RewardedAdController::WhenDisplayFailed(const AdInfo& ad, const std::string& error)
{
    Log::Message("Rewarded ad failed to display with error code: {}", error);
    Cancel(ad);
}

// Clearing also drops the cancel callback, so the close that follows a reward finds nobody to
// tell. Lifting the cover and loading the next advertisement are left to that close.
void RewardedAdController::WhenRewardReceived(const AdInfo&)
{
    Log::Message("Rewarded ad received reward");
    onComplete.Fire();
    Clear();
}

void RewardedAdController::WhenHidden(const AdInfo& ad)
{
    Log::Message("Rewarded ad dismissed");
    Cancel(ad);
}

void RewardedAdController::Cancel(const AdInfo& ad)
{
    AdCover::SetShown(format, false);
    Load(ad.adUnitId);
    // Removed before the cancel handler runs, for two reasons. A reward reported after the close
    // pays nothing, and any listener found on onComplete afterwards must come from a new request
    // made by the handler. Clearing then would lose that request's callbacks.
    onComplete.RemoveAll();
    onCanceled.Fire();
    // The cancel handler may have asked for the next advertisement.
    if (!IsPending())
        Clear();
}

} // namespace zelkor
