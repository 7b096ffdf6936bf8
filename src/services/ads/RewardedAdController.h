#pragma once

#include "services/ads/FullScreenAdController.h"

namespace zelkor {

/// Shows rewarded advertisements for one requester at a time. The one instance is `AdMediation::rewarded`.
class RewardedAdController final : public FullScreenAdController {
public:
    RewardedAdController() : FullScreenAdController(AdFormat::Rewarded) {}

    void Init(const AdMediationSettingsData& settings);

    /// When it accepts, one of the two runs: whichever of the reward and the close is reported first decides.
    bool Show(const std::string& name, const Handler<>& completeCallback, const Handler<>& cancelCallback,
              const std::string& context);
    void Clear();

    /// Whether a requester still waits for the outcome.
    bool IsPending() const;

    Signal<> onComplete;
    Signal<> onCanceled;

private:
    void WhenLoaded(const AdInfo& ad) override;
    void WhenLoadFailed(const std::string& adUnitId, const std::string& error) override;
    void WhenClicked(const AdInfo& ad) override;
    void WhenRevenuePaid(const AdInfo& ad) override;
    void WhenDisplayed(const AdInfo& ad) override;
    void WhenDisplayFailed(const AdInfo& ad, const std::string& error) override;
    void WhenRewardReceived(const AdInfo& ad) override;
    void WhenHidden(const AdInfo& ad) override;

    void Cancel(const AdInfo& ad);
};

} // namespace zelkor
