/*
 * Drives ads through the mediation layer, first against the fake network of the test host and then
 * against the house network. The fake lets a test decide when loading succeeds and call the
 * listeners directly, while events are collected from the Stats and ZelkorStats buses. Tests of
 * the house network create HouseAds before starting the game and keep it alive to the end, then
 * work its panels by waiting and tapping. The last test follows a store review whose window is
 * already gone.
 */
#include "services/ads/AdMediation.h"

#include <gmock/gmock.h>

#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "level/LevelPanel.h"
#include "services/ads/AdsController.h"
#include "services/ads/AppRating.h"
#include "services/ads/house/HouseAds.h"
#include "services/stats/events/AdEvents.h"
#include "services/stats/records/AdRecords.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

using Mediation = GameTest;

TEST_F(Mediation, FailedLoadsWaitLongerEachTimeUntilOneSucceeds)
{
    // Readiness is held back and ads are withheld before the game starts, so the very first load
    // after BecomeReady already fails and the delays are measured from the start.
    host.ads.answersInit = false;
    host.ads.SetHasAds(false);
    game.StartWith({});
    host.ads.BecomeReady();
    // Steps the game until the unit's load count changes and returns the seconds that took. The
    // limit of 60 seconds lies above the longest expected delay of 32 and ends the loop if no load
    // comes.
    const auto secondsToNextLoad = [&] {
        const DateTime start = Clock::UtcNow();
        const int before = host.ads.loads["house-rewarded"];
        while (host.ads.loads["house-rewarded"] == before && Clock::UtcNow() - start < 60s)
            game.Frame(250ms);
        return (Clock::UtcNow() - start) / 1s;
    };
    // The delay doubles with each failure up to 32, so the sixth wait is 32 again and not 64.
    for (const int seconds : {2, 4, 8, 16, 32, 32})
        EXPECT_EQ(secondsToNextLoad(), seconds);

    // The pending retry has to run out with ads available, so that one load succeeds. The direct
    // load then fails anew, and a delay of 2 shows that the success reset the doubling.
    host.ads.SetHasAds(true);
    secondsToNextLoad();
    host.ads.SetHasAds(false);
    host.ads.Load(AdFormat::Rewarded, "house-rewarded");
    EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST_F(Mediation, RevenueReachesTheBusAndTheStatistics)
{
    game.StartWith({});
    std::vector<std::string> heard;
    Stats::Add<AdShownEvent>(&host, [&](const AdShownEvent& event) { heard.push_back("shown " + event.placement); });
    Stats::Add<AdRevenueEvent>(&host, [&](const AdRevenueEvent& event) {
        heard.push_back(fmt::format("{} {} {}", NameOf(event.type), event.placement, event.countryCode));
    });
    ZelkorStats::Add<AdRevenueStatEvent>(
        {&host, [&](const AdRevenueStatEvent& record) {
             heard.push_back(fmt::format("{} {} {}", record.formatType, record.placement, record.costUsd));
         }});

    // The bus reports the game's own placement, "bottomBanner", while the statistics keep the
    // network's, "a". Costs are whole millionths with halves going to the even number: 2.5 gives 2
    // and 3.5 gives 4. Cutting off would give 3 for the second.
    host.ads.Listener(AdFormat::Banner)
        .WhenRevenuePaid({.adUnitId = "house-banner", .placement = "a", .revenue = 2.5e-6});
    host.ads.Listener(AdFormat::Rewarded).WhenRevenuePaid({.adUnitId = "other", .placement = "b", .revenue = 3.5e-6});
    EXPECT_EQ(heard, (std::vector<std::string>{"shown bottomBanner", "Banner bottomBanner NZ", "banner a 2",
                                               "Rewarded default NZ", "rewarded b 4"}));
}

TEST_F(Mediation, TapsReachTheBusFromFullScreenAdsOnly)
{
    game.StartWith({});
    std::string taps;
    Stats::Add<AdTapEvent>(&host, [&](const AdTapEvent& event) { taps += event.context + " "; });

    host.ads.Listener(AdFormat::Banner).WhenClicked({.placement = "banner"});
    host.ads.Listener(AdFormat::Interstitial).WhenClicked({.placement = "interstitial"});
    host.ads.Listener(AdFormat::Rewarded).WhenClicked({.placement = "rewarded"});
    EXPECT_EQ(taps, "interstitial rewarded ");
}

TEST_F(Mediation, TheHouseNetworkHasAConsentNoticeAndAReportOfItsUnits)
{
    HouseAds houseAds;
    game.StartWith({.level = 12});
    AdNetwork::Get().ShowConsentDialog();
    game.Wait(1s).Tap("AdConsentPanel/okBtn").Wait(1s);
    EXPECT_FALSE(game.Sees("AdConsentPanel"));

    AdNetwork::Get().ShowDebugger();
    EXPECT_THAT(game.Wait(1s).Text("AdDebuggerPanel/textLabel"), testing::HasSubstr("house-rewarded: loaded"));
}

TEST_F(Mediation, HouseAdsPayOnlyWhenWatchedToTheEnd)
{
    HouseAds houseAds;
    game.StartWith({.level = 12});
    std::string outcomes;
    const auto watch = [&] {
        AdsController::ShowRewarded(AdContext::GetBucks, {&host, [&] { outcomes += "paid "; }},
                                    {&host, [&] { outcomes += "canceled "; }});
    };

    watch();
    // The 30 seconds of pause must not count as watching: 7 seconds seen are too few, so closing
    // cancels. The second ad runs 9 seconds untouched, pays and closes its panel by itself.
    game.Wait(7s).Pause().Wait(30s).Resume().Tap("HouseAdPanel/closeBtn");
    watch();
    game.Wait(9s);
    EXPECT_EQ(outcomes, "canceled paid ");
    EXPECT_FALSE(game.Sees("HouseAdPanel"));

    EXPECT_TRUE(AdMediation::interstitial.Show(UI::Interstitial, {&host, [&] { outcomes = "ended"; }}, "test"));
    game.Wait(10s).Tap("continueBtn");
    EXPECT_EQ(outcomes, "ended");

    AdMediation::banner.Show(UI::BottomBanner);
    EXPECT_EQ(game.Get("HouseBanner").WorldRect().max.y, Scene::Root().WorldRect().min.y + 120);
    AdMediation::SetDisabled(true);
    AdMediation::banner.Show(UI::BottomBanner);
    EXPECT_FALSE(game.Sees("HouseBanner"));
}

TEST_F(Mediation, ALevelsClockAndTheMusicWaitUnderAHouseAd)
{
    HouseAds houseAds;
    game.StartWith({.level = 12});
    // The timepressing goal of 20 is what the ad must not use up: 3 seconds pass before it and 30
    // beneath it, yet the level has to be still active.
    LevelDriver(game).Adventure(
        MakeLevel(std::vector<std::string>(4, "    "), {"s1"}, {{"gem_red", 0, 9}, {"timepressing", 0, 20}}));
    game.Wait(3s);
    // The assertion stops the test before the lines below reach through a null music pointer.
    // Under the ad the music stays present with its gain at 0.
    ASSERT_TRUE(host.audio.Music());

    ASSERT_TRUE(AdMediation::interstitial.Show(UI::Interstitial, {}, "test"));
    game.Wait(30s);
    EXPECT_EQ(LevelPanel::instance->state, GameState::Active);
    EXPECT_EQ(host.audio.Music()->gain, 0);

    game.Tap("continueBtn");
    EXPECT_GT(host.audio.Music()->gain, 0);
    game.WaitUntil([] { return LevelPanel::instance->state == GameState::TimeElapsed; }, 20s);
}

TEST_F(Mediation, TheReviewOutlivesItsWindowAndOpensTheStoreAtMostOnce)
{
    using enum ReviewError;
    Deployment::current.storeSite = "https://store.example";
    Deployment::current.storePackageId = "zelkor";
    host.review.holdsAnswers = true;
    // A successful launch opens no page, a failed launch opens one, and a failed request skips the
    // launch and opens the page directly.
    const struct {
        ReviewError request;
        ReviewError launch;
        int launches;
        std::size_t pages;
    } cases[] = {{NoError, NoError, 1, 0}, {NoError, LaunchFailed, 1, 1}, {Unavailable, Unavailable, 0, 1}};

    for (const auto& row : cases) {
        host.review.requestError = row.request;
        host.review.launchError = row.launch;
        host.review.launches = 0;
        host.device.openedUrls.clear();

        Node& window = Scene::Root().AddChild();
        auto& rating = window.Add<AppRating>();
        game.Frame();
        // The window is destroyed before the review is requested, and a frame passes before the
        // held answer is released, so handling the answer cannot depend on the window.
        window.Destroy();
        rating.RateAndReview();
        game.Frame();
        host.review.Answer();
        EXPECT_EQ(host.review.launches, row.launches);
        EXPECT_EQ(host.device.openedUrls,
                  std::vector<std::string>(row.pages, "https://store.example/store/apps/details?id=zelkor"));
    }
}

} // namespace
} // namespace zelkor
