/*
 * Checks the offer to go on after a board gets stuck: with a life, an advertisement or a pack,
 * each under its own rules for the countdown. GetStuck brings every test to the open offer, and
 * the player's level and items decide which buttons are there. A successful revive is confirmed
 * through the statistics event, the closed window and the level being active again. Waits are
 * added up against a countdown of ten seconds, so changing one of them can turn a test around.
 */
#include "app/Cfg.h"
#include "journeys/LevelJourney.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "services/stats/ZelkorStats.h"
#include "services/stats/records/LevelRecords.h"

namespace zelkor {
namespace {

class Revive : public LevelJourney {
protected:
    void GetStuck(const StartOptions& player)
    {
        // Added before the game starts and kept for the whole run, so that the revives of the test
        // are all recorded in uses.
        ZelkorStats::Add<ReviveUseStatEvent>(
            {WholeRun(), [this](const ReviveUseStatEvent& use) { uses.push_back(use.type); }});
        game.StartWith(player);
        Cfg::main->reviveTime = 10;
        // The last move scores 1 of the 4 needed, which the window shows as 25%.
        play.Adventure(CrampedLevel({{"score", 0, 4}}));
        MakeLastMove();
        // Half a second of the countdown may already be gone when this returns, and the tests
        // below include it in their sums.
        game.WaitUntil([] { return UI::reviveTestPanel.isShow; }).Wait(500ms);
    }

    // Searches the current packs at each call, so no iterator outlives a change to the list. The
    // callers use the result without comparing it with end, so the pack has to be configured.
    static std::vector<BankPackData>::iterator OfferedPack()
    {
        return std::ranges::find_if(*Cfg::bank->packs, [](const auto& pack) { return pack.id == "reviveBundle"; });
    }

    // Compares the whole list, so a second revive would fail as well as a wrong type. The ASSERT
    // leaves this helper alone, and the test that called it goes on.
    void ExpectRevived(const std::string& type)
    {
        EXPECT_EQ(uses, Texts{type});
        EXPECT_FALSE(UI::reviveTestPanel.isShow);
        ASSERT_TRUE(LevelDriver::IsActive());
        EXPECT_EQ(LevelDriver::Level().reviveCount, 1);
    }

    Texts uses;
};

TEST_F(Revive, APlayerWithLivesIsNotHurriedAndSpendsOne)
{
    GetStuck({.level = 12, .items = {{"lifes", 2}}});
    EXPECT_EQ(game.Text("lifesCounter"), "2");
    EXPECT_EQ(game.Text("goalLabel"), "Goal progress: 25%");

    // Three times the countdown of ten seconds: with lives in hand the offer must not run out.
    game.Wait(30s).Tap("reviveBtn");
    ExpectRevived("spendlife");
    EXPECT_EQ(game.Items("lifes"), 1);
    EXPECT_EQ(host.audio.Count("Sounds/spentLife"), 1);
}

TEST_F(Revive, AnAdStopsTheClockAndRevivesHoweverOftenItIsTapped)
{
    // The button is there from the first level, and a refusal would end the game.
    GetStuck({.level = 1});
    host.ads.outcome = FakeAdNetwork::Outcome::StaysOpen;
    // The second tap and the cancel come while the advertisement is open and must change nothing.
    // The 15 seconds are longer than the countdown, which therefore has to stand still.
    game.Tap("adsBtn").Tap("adsBtn").Tap("cancelBtn").Wait(15s);
    host.ads.End(FakeAdNetwork::Outcome::Watched);
    game.Wait(500ms);

    ExpectRevived("ad");
    EXPECT_EQ(host.ads.Placements(), Texts{"adventure_revive"});
}

TEST_F(Revive, AnAdClosedEarlyEndsTheLevelWithNoInterstitial)
{
    GetStuck({.level = 12});
    host.ads.outcome = FakeAdNetwork::Outcome::ClosedEarly;
    game.Tap("adsBtn").WaitFor("AdventureFailedPanel/retryBtn");
    // The list holds the revive's own advertisement and no second one for the failed level.
    EXPECT_EQ(host.ads.Placements(), Texts{"adventure_revive"});
    EXPECT_TRUE(uses.empty());
}

TEST_F(Revive, APackPaysWithOneOfItsLives)
{
    GetStuck({.level = 14});
    EXPECT_FALSE(game.Sees("buyLifesOffer2"));
    game.Tap("buyLifesOffer1/buyBtn");
    ExpectRevived("spendlife");
    // The pack's lives are added and one is spent at once, without a tap on reviveBtn.
    EXPECT_EQ(game.Items("lifes"), OfferedPack()->items->at("lifes") - 1);
}

TEST_F(Revive, BeforeTheWalletThePackIsOfLivesAlone)
{
    GetStuck({.level = 12});
    EXPECT_FALSE(game.Sees("buyLifesOffer1"));
    game.Tap("buyLifesOffer2/buyBtn");
    ExpectRevived("spendlife");
}

TEST_F(Revive, APackWithoutLivesLetsTheClockGoOn)
{
    // The pack is changed during preparation, so buying it gives nothing to revive with.
    GetStuck({.level = 14, .prepare = [] { OfferedPack()->items->erase("lifes"); }});
    // With the half second from GetStuck this makes 9.5 of the 10 seconds, so the countdown shows
    // 1. Another 0.6 pass the end, which shows that the purchase neither stopped nor restarted the
    // clock.
    game.Wait(4s).Tap("buyLifesOffer1/buyBtn").Wait(5s);
    EXPECT_EQ(game.Text("countdown"), "1");
    EXPECT_FALSE(game.Wait(600ms).Sees("ReviveTestPanel"));
}

TEST_F(Revive, ATileWithNoPackIsHiddenAndLogged)
{
    // Removes the pack altogether. The window must open without a buy button and leave the pack's
    // id in the log.
    GetStuck({.level = 14, .prepare = [] { Cfg::bank->packs->erase(OfferedPack()); }});
    EXPECT_FALSE(game.Sees("buyBtn"));
    EXPECT_TRUE(host.HasLogged("reviveBundle"));
}

TEST_F(Revive, TheOfferRunsOutAndTheLevelCanBeTriedAgain)
{
    GetStuck({.level = 11});
    EXPECT_FALSE(game.Sees("offerContainer"));
    EXPECT_EQ(game.Text("countdown"), "10");
    // Back must not close the offer. After 0.5 and 9 seconds the countdown is in its last second.
    game.Back().Wait(9s);
    EXPECT_EQ(game.Text("countdown"), "1");

    game.WaitFor("AdventureFailedPanel/retryBtn", 2s);
    // One tick for each of the ten seconds, then a single sound for the end.
    EXPECT_EQ(host.audio.Count("Sounds/reviveTick"), 10);
    EXPECT_EQ(host.audio.Count("Sounds/reviveElapsed"), 1);
    EXPECT_FALSE(game.Sees("divider"));

    game.Tap("retryBtn");
    play.WaitUntilPlayable();
    EXPECT_FALSE(UI::adventureFailPanel.isShow);
    // The retry has to deal the board afresh, with its top row as it was at the start.
    EXPECT_EQ(LevelDriver::Rows().at(0), "r r r r ");
}

TEST_F(Revive, TheOfferWaitsUnderTheAdThatFollowsAPause)
{
    GetStuck({.level = 30});
    host.ads.outcome = FakeAdNetwork::Outcome::StaysOpen;
    // The first short pause comes before the long one that brings the advertisement. It stays open
    // for 30 seconds, three times the countdown, and the offer must still be waiting below it.
    game.Pause().Resume().Wait(200ms).Pause().Wait(1h).Resume().Wait(30s);
    EXPECT_EQ(host.ads.Placements(), Texts{"pause"});

    host.ads.End(FakeAdNetwork::Outcome::Watched);
    // With 0.5 and 0.2 seconds spent before the advertisement, 8 more make 8.7 and the offer is
    // still open. The next 2 make 10.7 and it is gone, so the countdown goes on from where it
    // stood.
    game.Wait(8s);
    EXPECT_TRUE(UI::reviveTestPanel.isShow);
    game.Wait(2s);
    EXPECT_FALSE(UI::reviveTestPanel.isShow);
}

} // namespace
} // namespace zelkor
