/*
 * Checks when the ad controller grants or refuses an ad and which handler it runs afterwards.
 * Requests go to the static AdsController, the fake network in host.ads plays an ad out by the
 * chosen outcome, and the game clock is moved past the delays. Ask turns a refusal into the text
 * of its debug pop-up, so it depends on the warnings that SetUp switches on. Clock and shown
 * placements carry over between the rows of a table, so a row has to end with its ad closed and
 * the delay over.
 */
#include "services/ads/AdsController.h"

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/ProfileStats.h"
#include "core/logs/DebugLoggerItem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/time/Clock.h"
#include "level/LevelController.h"
#include "scheme/config/AdsConfigData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using enum AdContext;
using Outcome = FakeAdNetwork::Outcome;

constexpr const char* kDelay = "pause ad delay not elapsed";
constexpr const char* kSkipped = "ad skipped after link open or in specific window";

/// Goes by the defaults of the "ads" document, with the delay after the first use of the rules already over.
class AdRules : public GameTest {
protected:
    void SetUp() override
    {
        game.StartWith({.level = 12});
        Cfg::ads = AdsConfigData{};
        AdsController::ToggleWarnings();
        // The first request starts the delay, so it has to come before the clock jump; otherwise
        // the first request of a test would be the one refused.
        ASSERT_EQ(Ask(AdventureWin), kDelay);
        game.JumpClock(60s);
    }

    /// "shown", or the reason that the debug pop-up gives.
    std::string Ask(AdContext context)
    {
        if (AdsController::ShowInterstitial(context, finish))
            return "shown";
        auto& popup = *Scene::Root().FindBelow<DebugLoggerItem>();
        const std::string text = popup.label->Text();
        // Left in the scene, this pop-up could be read again in place of the next refusal's.
        popup.GetNode().Destroy();
        // Drops the first word of the pop-up. Without a space, npos + 1 wraps to 0 and the whole
        // text stays.
        return text.substr(text.find(' ') + 1);
    }

    static void SetLevel(int level) { Profile::adventure.data->currentLevel = level; }

    int finished = 0;
    int canceled = 0;
    Handler<> finish{&host, [this] { ++finished; }};
    Handler<> cancel{&host, [this] { ++canceled; }};
};

TEST_F(AdRules, EachContextHasItsLevelAndItsWait)
{
    const struct {
        AdContext context;
        int level;
        /// Of the pause, and of the level so far.
        TimeSpan waited;
        const char* answer;
        const char* placement = nullptr;
    } cases[] = {
        {AdventureWin, 6, 0s, "level less than 7"},
        {AdventureWin, 7, 0s, "shown", "adventure_win"},
        {AdventureLoss, 7, 0s, "shown", "adventure_loss"},
        {ClassicLoss, 6, 0s, "level less than 7"},
        {ClassicLoss, 7, 0s, "shown", "classic_loss"},
        {Pause, 12, 59s, "short pause. less than 60"},
        {Pause, 11, 60s, "level less than 12"},
        {Pause, 12, 60s, "shown", "pause"},
        {LeaveAdventure, 20, 59s, "less than 60 after level start"},
        {LeaveAdventure, 20, 60s, "shown", "adventure_exit"},
        {LeaveClassic, 19, 60s, "level less than 20"},
        {LeaveClassic, 20, 60s, "shown", "classic_exit"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        finished = 0;
        SetLevel(row.level);
        LevelController::startLevelTime = Clock::LocalNow();
        // The level start was just set to the present, so one jump makes the pause and the level
        // equally old.
        game.Pause().JumpClock(row.waited);
        EXPECT_EQ(Ask(row.context), row.answer);
        // A refusal runs the handler at once, while a shown ad holds it back until it closes.
        EXPECT_EQ(finished, row.placement ? 0 : 1);

        // Resuming after a long pause can bring an ad by itself. The lock holds that one back
        // while the row's own ad runs out in 4 s, with the warnings off meanwhile; the 60 s then
        // use up the delay before the next row.
        AdsController::LockAdShowing(&host);
        AdsController::ToggleWarnings();
        game.Resume().Wait(4s).JumpClock(60s);
        AdsController::ToggleWarnings();
        AdsController::UnlockAdShowing(&host);
        EXPECT_EQ(finished, 1);
        if (row.placement) {
            EXPECT_EQ(host.ads.Placements().back(), row.placement);
        }
    }
}

TEST_F(AdRules, LinksLocksAndEarlierAdsHoldInterstitialsBack)
{
    AdsController::NotShowAfterPause();
    EXPECT_EQ(Ask(AdventureWin), kSkipped);
    {
        // The lock is not taken off by hand: it ends with the object, and the request after this
        // block goes through.
        const Object screen;
        AdsController::LockAdShowing(&screen);
        EXPECT_EQ(Ask(AdventureWin), kSkipped);
    }
    host.ads.outcome = Outcome::FailsToDisplay;
    EXPECT_EQ(Ask(AdventureWin), "shown");
    game.Wait(2s);
    EXPECT_EQ(Ask(AdventureWin), "ad already showing");
    // 2 + 2 + 55 makes 59 s since the ad was requested, and the delay still holds.
    game.Wait(2s).JumpClock(55s);
    EXPECT_EQ(Ask(AdventureWin), kDelay);

    game.JumpClock(1s);
    Profile::settings.RemoveAds();
    EXPECT_EQ(Ask(AdventureWin), "not ready or disabled");
    EXPECT_TRUE(AdsController::ShowRewarded(GetBucks, {}));
}

TEST_F(AdRules, ARewardedAdRunsOneHandlerAndOnlySomeDelayInterstitials)
{
    const struct {
        AdContext context;
        Outcome outcome;
        const char* placement;
        const char* nextInterstitial;
    } cases[] = {
        {GetBucks, Outcome::Watched, "get_bucks", "shown"},
        {AdSpin, Outcome::ClosedEarly, "lucky_wheel", "shown"},
        {DoubleBonus, Outcome::Watched, "unknown", kDelay},
        {AdventureRevive, Outcome::ClosedEarly, "adventure_revive", kDelay},
        {ClassicRevive, Outcome::FailsToDisplay, "classic_revive", kDelay},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.placement);
        finished = canceled = 0;
        host.ads.outcome = row.outcome;
        EXPECT_TRUE(AdsController::ShowRewarded(row.context, finish, cancel));
        game.Wait(4s);
        EXPECT_EQ(host.ads.Placements().back(), row.placement);
        // The counter is compared with a bool, so a watched ad must call finish exactly once and
        // another outcome not at all; canceled is the reverse.
        EXPECT_EQ(finished, row.outcome == Outcome::Watched);
        EXPECT_EQ(canceled, row.outcome != Outcome::Watched);
        // Comes after the counter checks, because this request is given finish too.
        EXPECT_EQ(Ask(AdventureWin), row.nextInterstitial);
        game.Wait(4s).JumpClock(60s);
    }
}

TEST_F(AdRules, ASecondRequestIsCanceledByItsAlertAndTheFirstStillPays)
{
    // SetUp's refused request was given this handler as well, so the count starts over.
    finished = 0;
    host.ads.outcome = Outcome::StaysOpen;
    EXPECT_TRUE(AdsController::ShowRewarded(GetBucks, finish));
    EXPECT_FALSE(AdsController::ShowRewarded(GetBucks, finish, cancel));
    EXPECT_EQ(canceled, 0);

    host.ads.End(Outcome::Watched);
    game.Wait(500ms).Tap("AlertPanel/btn");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(canceled, 1);
}

TEST_F(AdRules, ARevivalNeedsItsLevelAndNoAdJustBefore)
{
    SetLevel(5);
    EXPECT_FALSE(AdsController::ShowRevive(AdventureRevive, {}, cancel));
    SetLevel(6);
    EXPECT_TRUE(AdsController::ShowRevive(AdventureRevive, {}, cancel));
    game.Wait(2s);
    EXPECT_FALSE(AdsController::CanRevive(AdventureRevive, cancel));
    game.Wait(1100ms);
    EXPECT_TRUE(AdsController::CanRevive(AdventureRevive, cancel));
    // One for the revival refused at level 5 and one for the refusal 2 s after the ad; the
    // accepted requests add none.
    EXPECT_EQ(canceled, 2);
}

TEST_F(AdRules, TheInstantRewardSettingOpensNoAd)
{
    finished = 0;
    Profile::settings.ToggleInstantReward();
    EXPECT_TRUE(AdsController::ShowRewarded(GetBucks, finish));
    game.Wait(100ms);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(host.ads.shown.empty());
}

TEST_F(AdRules, ALongPauseBringsAnAdAndALongerOneASession)
{
    const int session = Profile::stats.data->sessionId;
    game.Pause().JumpClock(240s).Resume().Wait(200ms);
    EXPECT_EQ(host.ads.Placements(), std::vector<std::string>{"pause"});
    EXPECT_EQ(Profile::stats.data->sessionId, session);
    // 240 s away still counts as the same session, and 241 s opens the next.
    game.Pause().JumpClock(241s).Resume();
    EXPECT_EQ(Profile::stats.data->sessionId, session + 1);
}

using AdsBeforeTheStart = GameTest;

TEST_F(AdsBeforeTheStart, APauseDoesNoHarm)
{
    host.ads.answersInit = false;
    // BeginStart runs just the first frame and the ad network does not answer its init, so the
    // pause falls into an unfinished start-up.
    game.BeginStart().Pause().JumpClock(10min).Resume().Wait(10s);
    EXPECT_TRUE(host.ads.shown.empty());
}

} // namespace
} // namespace zelkor
