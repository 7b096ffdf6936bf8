/*
 * Drives the shop offers from the main menu: removing ads, its timed promotion, the starter
 * bundle, lives and the rewarded ad. The start helpers change the configuration so that an offer
 * falls due at the player's level, and the tests then buy it, close it or let its time run out
 * with JumpClock. Expected amounts mostly come from the bank configuration, so retuning a pack
 * does not break them.
 */
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "engine/text/Label.h"
#include "meta/offers/OfferPanels.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/EventsConfigData.h"
#include "services/ads/AdsController.h"
#include "support/GameTest.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

class Offers : public GameTest {
protected:
    void StartWithPromo()
    {
        // The promotion's minimum is set to the player's own level, and the second of waiting
        // gives its window time to open.
        game.StartWith({.level = 12, .prepare = [] { Cfg::ads->adsPromo->minLevel = 12; }}).Wait(1s);
    }

    /// The bundle's event comes due as the main menu opens.
    void StartWithBundle()
    {
        const auto prepare = [] {
            // The result of the search is used unchecked, so the event must stay in the
            // configuration under this id.
            std::ranges::find(*Cfg::events->list, "showStarterBundle", [](const auto& event) {
                return *event.id;
            })->requirements->level = 12;
        };
        game.StartWith({.level = 12, .prepare = prepare}).Wait(1s);
    }

    // The pack has to exist and contain the item; neither is checked here.
    static int InPack(const char* pack, const char* item) { return Cfg::bank->GetPackData(pack)->items->at(item); }
};

TEST_F(Offers, RemovingAdsRemovesThemForGood)
{
    EarlierRun([&] {
        game.StartWith({.level = 12}).Wait(1s).Tap("removeAdsBtn").Wait(1s);
        // The open window locks ads while the banner stays on. Buying has to release that lock as
        // well as remove the banner, or ads would seem gone only because of the window.
        EXPECT_TRUE(AdsController::IsAdLocked());
        EXPECT_TRUE(host.ads.IsBannerShown());
        game.Tap("RemoveAdsPanel/buyBtn");
        EXPECT_FALSE(UI::removeAdsPanel.isShow);
        EXPECT_FALSE(AdsController::IsAdLocked());
        EXPECT_FALSE(host.ads.IsBannerShown());
        EXPECT_FALSE(game.Sees("removeAdsBtn"));
    });
    // The purchase must hold in a new run and an hour later, for the banner, the button and
    // interstitials alike.
    game.Start().JumpClock(1h).Wait(1s);
    EXPECT_FALSE(game.Sees("removeAdsBtn"));
    EXPECT_FALSE(host.ads.IsBannerShown());
    EXPECT_FALSE(AdsController::ShowInterstitial(AdContext::AdventureWin));
}

TEST_F(Offers, ThePromotionAddsItsLives)
{
    StartWithPromo();
    const int lives = InPack("removeAdsPromo", "lifes");
    EXPECT_EQ(game.Text("RemoveAdsPromoPanel/lifesLabel"), std::to_string(lives));
    EXPECT_EQ(game.Text("RemoveAdsPromoPanel/priceLabel"), "Take");
    // Taps 260 units away from the buy button, outside it, so that the window is then reopened
    // from the menu and the purchase goes through that route.
    game.TapAt(game.Get("RemoveAdsPromoPanel/buyBtn").WorldPosition() - Vec2(0, 260));
    game.Tap("removeAdsBtn").Wait(1s).Tap("RemoveAdsPromoPanel/buyBtn");
    EXPECT_EQ(game.Items("lifes"), lives);
    EXPECT_FALSE(UI::removeAdsPromoPanel.isShow);
    EXPECT_FALSE(host.ads.IsBannerShown());
}

TEST_F(Offers, ThePromotionsEndClosesItsWindowAndRestoresTheButton)
{
    StartWithPromo();
    EXPECT_TRUE(game.Sees("removeAdsBtn/promo"));
    // Stops five seconds short of the full duration. After 2 s the promotion is still running, and
    // the further 4 s carry it past its end with the window open.
    game.JumpClock(std::chrono::hours(Cfg::ads->adsPromo->durationHours) - 5s).Wait(2s);
    EXPECT_TRUE(UI::removeAdsPromoPanel.isShow);
    game.Wait(4s);
    EXPECT_FALSE(UI::removeAdsPromoPanel.isShow);
    EXPECT_FALSE(AdsController::IsAdLocked());
    EXPECT_TRUE(game.Sees("removeAdsBtn/normal"));
    EXPECT_TRUE(game.Tap("removeAdsBtn").Sees("RemoveAdsPanel"));
}

TEST_F(Offers, TheStarterBundleComesWithItsButtonAndBothGoOnceItIsTaken)
{
    StartWithBundle();
    EXPECT_TRUE(game.Sees("starterBundleBtn"));
    game.Tap("StarterBundlePanel/closeBtn").Tap("starterBundleBtn").Wait(1s).Tap("StarterBundlePanel/buyBtn");
    // The player starts with no bucks, so the balance equals the pack exactly.
    EXPECT_EQ(game.Items("bucks"), InPack("starterBundle", "bucks"));
    EXPECT_FALSE(UI::starterBundlePanel.isShow);
    EXPECT_FALSE(game.Sees("starterBundleBtn"));
}

TEST_F(Offers, TheStarterBundleGoesWhenItsTimeIsUp)
{
    StartWithBundle();
    EXPECT_TRUE(UI::starterBundlePanel.isShow);
    game.JumpClock(48h).Wait(2s);
    EXPECT_FALSE(UI::starterBundlePanel.isShow);
    EXPECT_FALSE(game.Sees("starterBundleBtn"));
}

TEST_F(Offers, TheStarterBundlesButtonGoesInTimeWithItsWindowShut)
{
    StartWithBundle();
    // With the window shut, the button has to notice the end of the offer by itself.
    game.Tap("StarterBundlePanel/closeBtn").Wait(1s).JumpClock(48h).Wait(2s);
    EXPECT_FALSE(game.Sees("starterBundleBtn"));
}

TEST_F(Offers, LivesCanBeTakenAgainButNotWithoutTheirPack)
{
    game.StartWith({.level = 12});
    const int lives = InPack("buyLifes", "lifes");
    // The pack can be bought repeatedly: the balance is one pack after the first round and two
    // after the second.
    for (int round = 1; round <= 2; ++round) {
        BuyLifesPanel::Show();
        EXPECT_EQ(game.Text("BuyLifesPanel/countLabel"), std::to_string(lives));
        game.Wait(1s).Tap("BuyLifesPanel/buyBtn");
        EXPECT_EQ(game.Items("lifes"), round * lives);
    }

    // With its pack gone from the bank, Show must leave the window closed.
    std::erase_if(*Cfg::bank->packs, [](const BankPackData& pack) { return pack.id == "buyLifes"; });
    BuyLifesPanel::Show();
    EXPECT_FALSE(UI::buyLifesPanel.isShow);
}

TEST_F(Offers, OnlyAnAdWatchedToItsEndPaysBucks)
{
    // Replaces the whole reward, so the label and the payout both rest on 50, whatever the
    // configuration holds.
    game.StartWith({.level = 15, .prepare = [] { Cfg::bank->watchAd->items = TextMap<int>{{"bucks", 50}}; }}).Wait(1s);
    EXPECT_EQ(game.Text("watchAdBtn/countLabel"), "+50");
    // The outcome is set before the tap that starts the ad. The first ad, closed early, leaves 0,
    // and the second, watched through, pays 50 once.
    host.ads.outcome = FakeAdNetwork::Outcome::ClosedEarly;
    game.Tap("watchAdBtn").Wait(6s);
    EXPECT_EQ(game.Items("bucks"), 0);
    host.ads.outcome = FakeAdNetwork::Outcome::Watched;
    game.Tap("watchAdBtn").Wait(6s);
    EXPECT_EQ(game.Items("bucks"), 50);
}

TEST_F(Offers, ANewPlayerSeesNoneOfTheButtons)
{
    // Level 6 comes before all four offers, including those that the other tests see at level 12
    // or 15.
    game.StartWith({.level = 6}).Wait(1s);
    for (const char* button : {"removeAdsBtn", "starterBundleBtn", "watchAdBtn", "wheelBtn"})
        EXPECT_FALSE(game.Sees(button)) << button;
}

} // namespace
} // namespace zelkor
