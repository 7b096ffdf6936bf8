/*
 * Starts the ad network and owns the controllers of the three formats. Init stores the settings
 * and the caller's handler; when the network is ready, WhenSdkReady runs that handler and then
 * sets up the controllers from the stored settings.
 */
#include "services/ads/AdMediation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "scheme/config/AdMediationSettingsData.h"

namespace zelkor {

BannerAdController AdMediation::banner;
InterstitialAdController AdMediation::interstitial;
RewardedAdController AdMediation::rewarded;
AdMediationSettingsData AdMediation::settings;

void AdMediation::Init(const AdMediationSettingsData& mediationSettings, const Handler<>& onReady)
{
    AdNetwork& network = AdNetwork::Get();
    if (network.IsInitialized())
        return;

    // Both are stored before Initialize, since the network may call WhenSdkReady at once.
    callback = onReady;
    settings = mediationSettings;
    network.Initialize(settings.sdkKey.OrEmpty(), settings.GetAdUnits(), &WhenSdkReady);
}

void AdMediation::Reset()
{
    callback = {};
    settings = {};
    isDisabled = isInited = false;
    banner.Forget();
    interstitial.Forget();
    interstitial.onEnd.RemoveAll();
    rewarded.Forget();
    rewarded.onComplete.RemoveAll();
    rewarded.onCanceled.RemoveAll();
}

void AdMediation::SetDisabled(bool disabled)
{
    isDisabled = disabled;
    if (disabled)
        banner.HideAll();
}

void AdMediation::SetMuted(bool muted)
{
    AdNetwork::Get().SetMuted(muted);
}

int AdMediation::ConvertRevenueToInt(double revenue)
{
    // NaN would pass through the clamp unchanged, and casting it to int is undefined.
    if (std::isnan(revenue))
        return 0;

    using Limits = std::numeric_limits<int>;
    // 0.0123 becomes 12300. The clamp comes before the cast because amounts above about 2147
    // dollars do not fit an int.
    return static_cast<int>(std::clamp<double>(std::nearbyint(revenue * 1'000'000), Limits::min(), Limits::max()));
}

void AdMediation::WhenSdkReady()
{
    Log::Message("Ad mediation is ready");
    isInited = true;
    // Taken out before it runs, so the handler cannot run twice.
    std::exchange(callback, {})();

    banner.Init(settings);
    interstitial.Init(settings);
    rewarded.Init(settings);
}

} // namespace zelkor
