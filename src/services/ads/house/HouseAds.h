#pragma once

#include <array>
#include <map>
#include <set>

#include "engine/services/AdNetwork.h"
#include "ui/panels/Panel.h"

namespace zelkor {

/// The ad network of a host that has none. It shows the game's own advertisements, labelled as such, above every
/// screen. It is always ready, earns nothing and tells nobody anything. Making one installs it, on any host.
class HouseAds final : public AdNetwork, public Object {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(const std::string& sdkKey, const std::vector<std::string>& adUnitIds, Handler<> onReady) override;
    void Listen(AdFormat format, AdListener& listener) override;

    std::string GetCountryCode() const override { return {}; }
    /// They make no sound.
    void SetMuted(bool) override {}

    void CreateBanner(const std::string& adUnitId, Vec2 anchor, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsLoaded(const std::string& adUnitId) const override { return loaded.contains(adUnitId); }
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    /// It does not know where the player is, so everyone gets the dialog.
    bool IsGdprRegion() const override { return true; }
    void ShowConsentDialog() override;
    void ShowDebugger() override;

private:
    struct Banner {
        Vec2 anchor{0.5f, 0};
        /// While it is shown.
        Handle<Node> node;
    };

    AdListener& Listener(AdFormat format) const;
    void WhenEnded(AdFormat format, const AdInfo& ad, bool wasWatched);
    std::string DescribeUnit(const std::string& adUnitId) const;

    static constexpr int kAboveAllScreens = 100;

    Panel adPanel{"UI/Ads/HouseAdPanel", kAboveAllScreens};
    Panel consentPanel{"UI/Ads/AdConsentPanel", kAboveAllScreens};
    Panel debuggerPanel{"UI/Ads/AdDebuggerPanel", kAboveAllScreens};

    bool isInitialized = false;
    std::vector<std::string> units;
    std::array<Handle<AdListener>, 3> listeners;
    std::map<std::string, Banner> banners;
    std::set<std::string> loaded;
    int shownCount = 0;
};

} // namespace zelkor
