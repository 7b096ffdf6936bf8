#pragma once

#include <string>
#include <vector>

#include "engine/base/Handler.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace zelkor {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// One advertisement, as the network describes it.
struct AdInfo {
    std::string adUnitId;
    /// The text that it was shown with.
    std::string placement;
    std::string networkName;
    std::string networkPlacement;
    std::string waterfallName;
    std::string creativeId;
    /// In US dollars.
    double revenue = 0;
    std::string revenuePrecision;
};

/// Hears what happens to the advertisements of one format, always on the main thread.
class AdListener : public Object {
public:
    virtual void WhenLoaded(const AdInfo& ad) = 0;
    virtual void WhenLoadFailed(const std::string& adUnitId, const std::string& error) = 0;
    virtual void WhenClicked(const AdInfo& ad) = 0;
    virtual void WhenRevenuePaid(const AdInfo& ad) = 0;

    /// A banner has none of these. Each showing of the others ends either hidden or failed.
    virtual void WhenDisplayed(const AdInfo&) {}
    virtual void WhenDisplayFailed(const AdInfo&, const std::string& /*error*/) {}
    virtual void WhenRewardReceived(const AdInfo&) {}
    virtual void WhenHidden(const AdInfo&) {}
};

/// The ad mediation service, which knows advertisements by their unit ids. The game goes through AdsController and
/// AdMediation, and comes here only for the consent dialog and the debugging screen.
class AdNetwork : public Service<AdNetwork> {
public:
    virtual bool IsInitialized() const = 0;
    /// `onReady` may run before the call returns, later, or never.
    virtual void Initialize(const std::string& sdkKey, const std::vector<std::string>& adUnitIds,
                            Handler<> onReady) = 0;
    /// Replaces the format's listener.
    virtual void Listen(AdFormat format, AdListener& listener) = 0;

    virtual std::string GetCountryCode() const = 0;
    virtual void SetMuted(bool muted) = 0;

    /// `anchor` is a point of the screen, from (0, 0) at the bottom left to (1, 1). A new banner is hidden.
    virtual void CreateBanner(const std::string& adUnitId, Vec2 anchor, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    /// Interstitial and rewarded advertisements. Showing one uses it up.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsLoaded(const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    /// Whether the player is where the GDPR applies, and so must be able to reach the consent dialog.
    virtual bool IsGdprRegion() const = 0;
    virtual void ShowConsentDialog() = 0;
    virtual void ShowDebugger() = 0;
};

} // namespace zelkor
