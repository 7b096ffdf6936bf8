#include "gallery/GalleryPage.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsController.h"
#include "services/ads/house/HouseAds.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

/// Photographs the game with house advertisements in the place of the test host's fake.
GalleryPage::Staging WithHouseAds(void (*show)(Driver&))
{
    return [show](Driver& game) {
        // Never freed: the picture is taken after this returns, and the process ends with it.
        new HouseAds;
        game.StartWith({.level = 12});
        AdMediation::banner.Show(UI::BottomBanner);
        show(game);
        game.Wait(3s);
    };
}

void ShowInterstitial(Driver&)
{
    AdMediation::interstitial.Show(UI::Interstitial, {}, "gallery");
}

/// The advertisements take turns, so each that is closed brings the next.
void ShowRewardedAfter(Driver& game, int closed)
{
    for (int count = 0; count < closed; ++count) {
        ShowInterstitial(game);
        game.Frame().Tap("HouseAdPanel/closeBtn");
    }
    AdsController::ShowRewarded(AdContext::GetBucks, {});
}

const GalleryPage pages[] = {
    {"HouseBanner", WithHouseAds([](Driver&) {})},
    {"HouseAdPanel", WithHouseAds(ShowInterstitial)},
    {"HouseAdPanel-rewarded", WithHouseAds([](Driver& game) { ShowRewardedAfter(game, 1); })},
    {"HouseAdPanel-prizes", WithHouseAds([](Driver& game) { ShowRewardedAfter(game, 2); })},
    {"AdConsentPanel", WithHouseAds([](Driver&) { AdNetwork::Get().ShowConsentDialog(); })},
    {"AdDebuggerPanel", WithHouseAds([](Driver&) { AdNetwork::Get().ShowDebugger(); })},
};

} // namespace
} // namespace zelkor
