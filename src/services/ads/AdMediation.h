#pragma once

#include "services/ads/BannerAdController.h"
#include "services/ads/InterstitialAdController.h"
#include "services/ads/RewardedAdController.h"

namespace zelkor {

struct AdMediationSettingsData;

/// Starts the ad network and holds a controller for each format. Screens show and hide banners themselves, with
/// `AdMediation::banner.Show(UI::BottomBanner)`; for the other two they ask AdsController.
class AdMediation {
public:
    static constexpr const char* SourceName = "zelkor_mediation";
    /// The resource that holds the settings for Init.
    static constexpr const char* kSettingsPath = "Configs/adMediation";

    /// `onReady` runs once when the network is ready, which may be at once or never. Does nothing a second time.
    static void Init(const AdMediationSettingsData& mediationSettings, const Handler<>& onReady);
    /// Forgets what Init was given and what the controllers made of it, as before it.
    static void Reset();

    /// The remove-ads switch. It blocks banners and interstitials, never rewarded advertisements.
    static void SetDisabled(bool disabled);
    static void SetMuted(bool muted);

    /// From dollars to millionths of a dollar; halves go to the even neighbour.
    static int ConvertRevenueToInt(double revenue);

    static BannerAdController banner;
    static InterstitialAdController interstitial;
    static RewardedAdController rewarded;

    static inline bool isDisabled = false;
    static inline bool isInited = false;

private:
    static void WhenSdkReady();

    static AdMediationSettingsData settings;
    static inline Handler<> callback;
};

} // namespace zelkor
