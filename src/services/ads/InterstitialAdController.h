#pragma once

#include "services/ads/FullScreenAdController.h"

namespace zelkor {

/// Shows interstitials for one requester at a time. The one instance is `AdMediation::interstitial`.
class InterstitialAdController final : public FullScreenAdController {
public:
    InterstitialAdController() : FullScreenAdController(AdFormat::Interstitial) {}

    void Init(const AdMediationSettingsData& settings);

    /// When it accepts, `endCallback` runs once: on the close, or on a failure to display.
    bool Show(const std::string& name, const Handler<>& endCallback, const std::string& context);
    void Clear();

    Signal<> onEnd;

private:
    void WhenLoaded(const AdInfo& ad) override;
    void WhenLoadFailed(const std::string& adUnitId, const std::string& error) override;
    void WhenClicked(const AdInfo& ad) override;
    void WhenRevenuePaid(const AdInfo& ad) override;
    void WhenDisplayed(const AdInfo& ad) override;
    void WhenDisplayFailed(const AdInfo& ad, const std::string& error) override;
    void WhenHidden(const AdInfo& ad) override;

    void End(const AdInfo& ad);
};

} // namespace zelkor
