/*
 * Creates the banners named in the settings and shows or hides them by placement name. Init must
 * run first: it fills the map from placement name to unit id that the other calls read, Show and
 * Hide by name and GetPlacementName in reverse. The network reports back through the When methods,
 * which log, and revenue is also passed on as statistics.
 */
#include "services/ads/BannerAdController.h"

#include <array>

#include "engine/base/Log.h"
#include "scheme/config/AdMediationSettingsData.h"
#include "services/ads/AdMediation.h"

namespace zelkor {
namespace {

/// In the order of PlacementPosition.
const std::array<Vec2, 9> kAnchors{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

} // namespace

void BannerAdController::Init(const AdMediationSettingsData& settings)
{
    // Listening comes before CreateBanner because a network may report the load from inside that
    // call, as HouseAds does.
    AdNetwork::Get().Listen(format, *this);
    for (const AdPlacementData& placement : *settings.placements) {
        const auto adUnitId = placement.TryGetAdUnitId();
        if (placement.type != PlacementType::Banner || !adUnitId)
            continue;

        const std::string& name = placement.name.OrEmpty();
        // The position indexes both the table of names and kAnchors, so the enum and the array
        // must keep the same order. Position 7, for example, gives the anchor {0.5, 0}.
        const auto position = static_cast<std::size_t>(placement.GetBannerPosition());
        Log::Message("Create banner {}:{}:{}", name, *adUnitId, JsonNames(placement.position)[position]);
        AdNetwork::Get().CreateBanner(*adUnitId, kAnchors.at(position), name);
        availableBanners[name] = *adUnitId;
    }
}

void BannerAdController::Show(const std::string& name)
{
    const std::string* adUnitId = availableBanners.Find(name);
    if (AdMediation::isDisabled || !AdMediation::isInited || !adUnitId)
        return;

    Log::Message("Show banner {}", *adUnitId);
    AdNetwork::Get().ShowBanner(*adUnitId);
}

void BannerAdController::Hide(const std::string& name)
{
    // Unlike Show, this does not ask whether ads are disabled, so a banner already on the screen
    // can still be taken down after they are removed.
    if (const std::string* adUnitId = availableBanners.Find(name))
        AdNetwork::Get().HideBanner(*adUnitId);
}

void BannerAdController::HideAll()
{
    for (const auto& [name, adUnitId] : availableBanners)
        AdNetwork::Get().HideBanner(adUnitId);
}

// Searches by value, so if two placements share a unit id, the first in the map's order is
// returned.
std::string BannerAdController::GetPlacementName(const std::string& adUnitId) const
{
    for (const auto& [name, unit] : availableBanners) {
        if (unit == adUnitId)
            return name;
    }
    return kUnknownPlacement;
}

void BannerAdController::WhenLoaded(const AdInfo&)
{
    Log::Message("Banner ad loaded");
}

void BannerAdController::WhenLoadFailed(const std::string&, const std::string& error)
{
    Log::Message("Banner ad failed to load with error code: {}", error);
}

void BannerAdController::WhenClicked(const AdInfo&)
{
    Log::Message("Banner ad clicked");
}

void BannerAdController::WhenRevenuePaid(const AdInfo& ad)
{
    Log::Message("Banner ad revenue paid");
    // The network has no other word for a banner having been seen.
    SendShown(ad);
    SendRevenue(ad);
}

} // namespace zelkor
