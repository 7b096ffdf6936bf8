/*
 * Drives the bank window and the purchases behind it through a running game. A pack is bought
 * either straight through PackManager::BuyProduct or by tapping the buyBtn of its tile, and the
 * outcome is read from the profile, the purchase events, the ad state and the tiles on screen.
 * Changes to Cfg::bank and Cfg::ads come after StartWith and before the window opens, because the
 * tiles are built from them.
 */
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileSettings.h"
#include "meta/bank/BankPanel.h"
#include "meta/bank/PackManager.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "services/ads/AdsController.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using Bank = GameTest;

TEST_F(Bank, APackThatCanBeHadOnceIsGrantedOnce)
{
    game.StartWith({.level = 12});
    std::string heard;
    Profile::payments.onPackBought.Add(&host, [&](const std::string& id) { heard += "bought:" + id; });
    PackManager::onPurchaseSuccess.Add(&host, [&](const std::string&) { heard += " success"; });
    PackManager::onPurchaseEnded.Add(&host, [&](const std::string&) { heard += " ended"; });

    // The three calls append in turn "bought:removeAds success ended", " ended" and " ended". A
    // repeated or unknown pack grants nothing but still reports its end, so whoever waits for
    // onPurchaseEnded is released.
    PackManager::BuyProduct({.id = "removeAds"});
    PackManager::BuyProduct({.id = "removeAds"});
    PackManager::BuyProduct({.id = "unknown"});
    EXPECT_EQ(heard, "bought:removeAds success ended ended ended");
}

TEST_F(Bank, BucksAreTakenTwiceAndSurviveACrash)
{
    // The expected total leaves the earlier run as a string: the 10 starting bucks plus twice what
    // bucks1 holds, so a new amount in the configuration does not upset the test.
    const std::string expected = EarlierRun([&] {
        game.StartWith({.level = 12, .items = {{"bucks", 10}}});
        BankPanel::ShowBucks();
        game.Frame();
        EXPECT_FALSE(game.CanTap("bundle1/buyBtn"));
        game.Tap("bucks1/buyBtn").Tap("bucks1/buyBtn").Wait(1100ms);
        EndByKill();
        return std::to_string(10 + 2 * Cfg::bank->GetPackData("bucks1")->items->at("bucks"));
    });
    game.Start();
    EXPECT_EQ(std::to_string(Profile::items.GetCount("bucks")), expected);
}

TEST_F(Bank, NoAdsWhileItIsOpenAndNoneAfterTheyAreRemoved)
{
    game.StartWith({.level = 12});
    BankPanel::Show();
    EXPECT_TRUE(AdsController::IsAdLocked());
    game.Frame().Tap("BankPanel/closeBtn");
    EXPECT_FALSE(AdsController::IsAdLocked());
    // Closing the window lifts the lock and brings the banner back. After removeAds is bought
    // below, the same closing must leave it hidden.
    EXPECT_TRUE(host.ads.IsBannerShown());

    BankPanel::Show();
    EXPECT_FALSE(host.ads.IsBannerShown());
    game.Frame().Tap("removeAds/buyBtn");
    EXPECT_FALSE(game.Sees("BankPanel/removeAds"));
    game.Tap("BankPanel/closeBtn");
    EXPECT_FALSE(host.ads.IsBannerShown());
}

TEST_F(Bank, TimedOffersLeaveWhenTheirTimeIsUp)
{
    game.StartWith({.level = 12});
    Cfg::ads->adsPromo->minLevel = 1;
    for (BankPackData& pack : *Cfg::bank->packs)
        pack.requirements->openEvent = "";
    // The 3600 seconds equal the first clock jump of 1h, which ends the bundle. The promo is
    // looked for after a further 24h.
    Profile::events.StartPeriod("starterBundle", 3600);
    Profile::settings.CheckAndStartAdPromo();
    game.Wait(2s);
    BankPanel::Show();
    EXPECT_TRUE(game.Sees("BankPanel/starterBundle"));
    EXPECT_TRUE(game.Sees("BankPanel/removeAdsPromo"));
    // While the promo tile is there the regular one is not; it returns once the promo is over and
    // the window is opened anew.
    EXPECT_FALSE(game.Sees("BankPanel/removeAds"));

    game.JumpClock(1h).Wait(3s);
    EXPECT_FALSE(game.Sees("BankPanel/starterBundle"));
    game.JumpClock(24h).Wait(3s);
    EXPECT_FALSE(game.Sees("BankPanel/removeAdsPromo"));
    game.Tap("BankPanel/closeBtn");
    BankPanel::Show();
    EXPECT_TRUE(game.Sees("BankPanel/removeAds"));
}

TEST_F(Bank, TilesFollowTheConfiguration)
{
    game.StartWith({.level = 12});
    std::erase_if(*Cfg::bank->packs, [](const BankPackData& pack) { return pack.id == "bucks1"; });
    // bucks6 alone gets the lower order and so index 0. The others tie at 1, and bundle1 must
    // still come before bundle2.
    for (BankPackData& pack : *Cfg::bank->packs)
        pack.order = pack.id == "bucks6" ? 0 : 1;

    BankPanel::ShowBucks();
    game.Frame();
    EXPECT_FALSE(game.Sees("bucks1"));
    EXPECT_TRUE(host.HasLogged("\"bucks1\" is not configured"));
    EXPECT_EQ(game.Get("bucks6").SiblingIndex(), 0);
    EXPECT_LT(game.Get("bundle1").SiblingIndex(), game.Get("bundle2").SiblingIndex());
    EXPECT_TRUE(game.CanTap("bucks6/buyBtn"));
}

} // namespace
} // namespace zelkor
