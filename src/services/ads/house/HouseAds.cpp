/*
 * Plays the part of an ad network with panels and banners from the game's own assets. Loads
 * succeed at once, and reports go to the listener registered for the format, often before the call
 * that caused them returns. Listen must therefore come before CreateBanner, Load or Show for that
 * format. One panel serves both full-screen formats, and its ending comes back through WhenEnded.
 */
#include "services/ads/house/HouseAds.h"

#include "core/utils/AssetsUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "services/ads/house/HouseAdPanel.h"

namespace zelkor {
namespace {

constexpr const char* kNetworkName = "house";

} // namespace

void HouseAds::Initialize(const std::string&, const std::vector<std::string>& adUnitIds, Handler<> onReady)
{
    units = adUnitIds;
    // Set before onReady, which runs inside this call and may ask IsInitialized.
    isInitialized = true;
    onReady();
}

void HouseAds::Listen(AdFormat format, AdListener& listener)
{
    listeners.at(static_cast<std::size_t>(format)) = listener;
}

void HouseAds::CreateBanner(const std::string& adUnitId, Vec2 anchor, const std::string& placement)
{
    banners[adUnitId].anchor = anchor;
    Listener(AdFormat::Banner).WhenLoaded({.adUnitId = adUnitId, .placement = placement, .networkName = kNetworkName});
}

void HouseAds::ShowBanner(const std::string& adUnitId)
{
    // Throws for a unit that CreateBanner has not seen, and so does HideBanner.
    Banner& banner = banners.at(adUnitId);
    if (banner.node)
        return;

    banner.node = AssetsUtils::GetAsset<Template>("UI/Ads/HouseBanner").Instantiate(Scene::Root());
    // With the pivot equal to the anchor, the banner touches the edge from inside: {1, 1} puts its
    // own {1, 1} corner on that corner of the parent.
    banner.node->SetAnchor(banner.anchor).SetPivot(banner.anchor).SetPosition({0, 0});
}

void HouseAds::HideBanner(const std::string& adUnitId)
{
    if (const Handle<Node> node = banners.at(adUnitId).node)
        node->Destroy();
}

void HouseAds::Load(AdFormat format, const std::string& adUnitId)
{
    loaded.insert(adUnitId);
    Listener(format).WhenLoaded({.adUnitId = adUnitId, .networkName = kNetworkName});
}

void HouseAds::Show(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    const AdInfo ad{.adUnitId = adUnitId, .placement = placement, .networkName = kNetworkName};
    // A refusal leaves the unit loaded and the count unchanged, so the same unit can be shown
    // later without another load.
    if (adPanel.isShow) {
        Listener(format).WhenDisplayFailed(ad, "AlreadyShowing");
        return;
    }

    // The handler keeps its own copy of the ad's details, because it runs long after this call has
    // returned.
    const Handler<bool> onEnded(this, [this, format, ad](bool wasWatched) { WhenEnded(format, ad, wasWatched); });
    // The old count is passed on, so the first advertisement is number 0 and starts with the first
    // creative.
    adPanel.Show(HouseAdPanel::Request{shownCount++, format == AdFormat::Rewarded, onEnded});
    loaded.erase(adUnitId);
    Listener(format).WhenDisplayed(ad);
}

void HouseAds::ShowConsentDialog()
{
    consentPanel.Show();
}

void HouseAds::ShowDebugger()
{
    std::string report = fmt::format("Network: {}\nFull-screen ads shown: {}\n", kNetworkName, shownCount);
    for (const std::string& adUnitId : units)
        report += fmt::format("\n{}: {}", adUnitId, DescribeUnit(adUnitId));
    debuggerPanel.Show(report);
}

AdListener& HouseAds::Listener(AdFormat format) const
{
    return *listeners.at(static_cast<std::size_t>(format));
}

void HouseAds::WhenEnded(AdFormat format, const AdInfo& ad, bool wasWatched)
{
    // The reward must be reported before the close: RewardedAdController goes by whichever comes
    // first, and the other order would cancel a watched advertisement.
    if (wasWatched)
        Listener(format).WhenRewardReceived(ad);
    Listener(format).WhenHidden(ad);
}

std::string HouseAds::DescribeUnit(const std::string& adUnitId) const
{
    // Banners are told by whether their node exists, since they do not go through Load; other
    // units by the loaded set.
    if (const auto banner = banners.find(adUnitId); banner != banners.end())
        return banner->second.node ? "shown" : "hidden";
    return IsLoaded(adUnitId) ? "loaded" : "not loaded";
}

} // namespace zelkor
