#pragma once

#include "core/values/OrderedMap.h"
#include "services/ads/AdFormatController.h"

namespace zelkor {

struct AdMediationSettingsData;

/// Shows and hides banners by the names of their placements. The one instance is `AdMediation::banner`.
class BannerAdController final : public AdFormatController {
public:
    BannerAdController() : AdFormatController(AdFormat::Banner) {}

    void Init(const AdMediationSettingsData& settings);
    /// As before Init.
    void Forget() { availableBanners.clear(); }

    /// Does nothing once ads are removed, or before the network is ready.
    void Show(const std::string& name);
    void Hide(const std::string& name);
    void HideAll();

    std::string GetPlacementName(const std::string& adUnitId) const override;

private:
    void WhenLoaded(const AdInfo& ad) override;
    void WhenLoadFailed(const std::string& adUnitId, const std::string& error) override;
    void WhenClicked(const AdInfo& ad) override;
    void WhenRevenuePaid(const AdInfo& ad) override;

    /// Unit ids by placement name.
    TextMap<std::string> availableBanners;
};

} // namespace zelkor
