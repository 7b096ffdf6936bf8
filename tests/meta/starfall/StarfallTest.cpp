/*
 * Runs the starfall event: it starts at a level, collects stars from won levels, grants a prize at
 * each threshold and ends when its track or its time is used up. Configure sets up a small track
 * and records the reported events; Start and Restart apply it, and ReturnWithStars feeds in stars
 * without playing a level. Most tests then wait for windows or progress and compare the profile
 * with the prizes. The later ones change the configuration or the save to see when the event turns
 * itself off.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/features/ProfileStarfall.h"
#include "core/json/JsonUtils.h"
#include "core/stats/Stats.h"
#include "engine/layout/ScrollView.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/starfall/StarfallPanel.h"
#include "meta/starfall/StarfallPrizeList.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/StarfallData.h"
#include "services/stats/events/MetaEvents.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "support/Menus.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

constexpr TimeSpan kDay = 24h;

class Starfall : public GameTest {
protected:
    /// The event opens at level 30, and nothing else opens a window of its own.
    void Configure()
    {
        Cfg::avatars->minLevel = Cfg::piggy->minLevel = Cfg::ads->adsPromo->minLevel = 1000;
        Cfg::ads->removeAdTip = kEmpty;
        Cfg::starfall->minLevel = 30;
        Cfg::starfall->starsOnLevel = {3};
        // Copies the fixture's prizes as they are now, so a test that wants another track has to
        // change them before it calls Start.
        Cfg::starfall->prizes->at("regular") = prizes;
        Stats::Add<StarsUpdateEvent>(&host, [this](const StarsUpdateEvent& event) {
            // Each entry reads status, prizes received and number of starts: "update 2 1" is an
            // update with two prizes in the first run of the event.
            reports.push_back(fmt::format("{} {} {}", event.status, event.receivedPrizes, event.startCount));
        });
    }

    void Start(int level)
    {
        game.StartWith({.level = level, .prepare = [this] { Configure(); }}).Wait(500ms);
    }

    void Restart()
    {
        // A new run loads its own configuration, so the changes are made again, after the
        // preloader has gone and before the menu gets time to open windows.
        game.BeginStart().WaitUntil([] { return !UI::preloaderPanel.isShow; });
        Configure();
        game.Wait(500ms);
    }

    void ReturnWithStars(int stars)
    {
        // An open starfall window would cover the return to the menu. The stars are then placed
        // where a played level leaves them.
        UI::starfallPanel.Close();
        LevelController::collected["stars"] = stars;
        ReturnFromWonLevel(game);
    }

    void ReopenMainMenu()
    {
        // Both menus are closed, since the event is checked anew when the main menu opens.
        UI::adventureMenuPanel.Close();
        UI::mainMenuPanel.Close();
        UI::mainMenuPanel.Show();
        game.Wait(500ms);
    }

    void AwaitPrize()
    {
        // Waits for the prize window to come and to go again, so one call covers one prize; two
        // prizes in a row need two calls.
        game.WaitUntil([] { return UI::giveItemPanel.isShow; }).WaitUntil([] { return !UI::giveItemPanel.isShow; });
    }

    static ProfileStarfallData& Progress() { return *Profile::starfall.data; }
    static StarfallPanel& Window() { return *UI::starfallPanel.As<StarfallPanel>(); }
    std::string ButtonText() { return game.Text("starfallBtn/starsLabel"); }

    // The default track has thresholds at 5, 12 and 20 stars in total, not stars per prize.
    std::vector<StarfallPrizeData> prizes{
        {.stars = 5, .bucks = 40}, {.stars = 12, .lightning = 2}, {.stars = 20, .rotator = 3}};
    std::vector<std::string> reports;
};

TEST_F(Starfall, RunsFromItsStartThroughEveryPrizeToItsNextOccurrence)
{
    EarlierRun([&] {
        Start(29);
        EXPECT_FALSE(game.Sees("starfallBtn"));
        const int bucks = game.Items("bucks");
        // The first row lacks one cell, which a single drop fills, so the level is won in one
        // move.
        const LevelData oneLine = MakeLevel({"Rrrr ", "G    "}, {"s1"}, {{"gem_red", 0, 1}});
        LevelDriver play(game);
        play.Adventure(oneLine).Drop(0, 4, 0);
        game.WaitFor("StarfallPanel/playBtn").Tap("StarfallPanel/playBtn");
        EXPECT_TRUE(UI::levelPanel.isShow && !UI::adventureMenuPanel.isShow);
        EXPECT_EQ(Progress().stars, 0);

        // 2 stars here and 3 from the level make 5, exactly the first threshold.
        StarfallManager::AddStars(2);
        play.Adventure(oneLine).Drop(0, 4, 0);
        AwaitPrize();
        EXPECT_EQ(Progress().stars, 5);
        EXPECT_EQ(game.Items("bucks"), bucks + 40);
        EXPECT_EQ(host.audio.Count("Sounds/starSmashPrize"), 1);
        game.Tap("StarfallPanel/closeBtn").Frames(2);
        // One prize of three has been taken; the label does not show stars.
        EXPECT_EQ(ButtonText(), "1/3");

        // The game is closed while the second prize is still in the air.
        ReturnWithStars(10);
        game.WaitUntil([] { return UI::giveItemPanel.isShow; });
        EXPECT_THAT(reports, testing::ElementsAre("start 0 1", "update 1 1", "update 2 1"));
    });

    Restart();
    // The prize was granted before its flight ended, so it survived the end of the earlier run.
    // The count must still be 2 after the window has been opened, or it was paid twice.
    EXPECT_EQ(game.Items("lightning"), 2);
    game.Tap("starfallBtn").Wait(5s);
    game.Tap("infoBtn").Wait(1s).Tap("StarfallRulesPanel/closeBtn").Wait(1s);
    EXPECT_FALSE(UI::starfallRulesPanel.isShow);
    EXPECT_EQ(game.Items("lightning"), 2);
    EXPECT_EQ(Progress().viewedStars, 12);
    // 5 + 10 stars make 15. The first two stretches are full, 182 and 196 high, and of the third,
    // from 12 to 20 stars, 3 of 8 are covered.
    EXPECT_FLOAT_EQ(Window().progressBar->Size().y, 182 + 196 + 271 * 3 / 8.f);
    EXPECT_TRUE(Window().list->GetItem(1).completed->IsActive());
    EXPECT_FALSE(Window().list->GetItem(2).completed->IsActive());

    // 15 + 6 stars pass the last threshold of 20, and with the last prize the window and the
    // button leave.
    ReturnWithStars(6);
    AwaitPrize();
    game.Frames(3);
    EXPECT_EQ(game.Items("rotator"), 3);
    EXPECT_FALSE(game.Sees("StarfallPanel") || game.Sees("starfallBtn"));
    ReopenMainMenu();
    EXPECT_FALSE(StarfallManager::isOngoing);

    game.JumpClock(4 * kDay);
    ReopenMainMenu();
    EXPECT_TRUE(game.Sees("StarfallPanel"));
    // The new occurrence starts from nothing instead of carrying over the 21 stars.
    EXPECT_EQ(Progress().stars + Progress().viewedStars, 0);
    // The list holds the reports of this run alone, since those of the earlier one were collected
    // there.
    EXPECT_THAT(reports, testing::ElementsAre("update 3 1", "start 0 2"));
}

TEST_F(Starfall, TheWindowAndTheButtonLeaveWhenTimeIsUp)
{
    Start(30);
    ASSERT_TRUE(game.Sees("StarfallPanel"));
    game.JumpClock(3 * kDay).Wait(2s);
    EXPECT_FALSE(game.Sees("StarfallPanel") || game.Sees("starfallBtn"));
    ReopenMainMenu();
    // Stars that arrive after the event is over are dropped.
    StarfallManager::AddStars(4);
    EXPECT_EQ(Progress().stars, 0);
}

TEST_F(Starfall, PrizesWonInALevelThatOutlastedTheEventAreGrantedInTurn)
{
    Start(30);
    const int bucks = game.Items("bucks");
    // Time runs out before the return from the level. The 13 stars still count, passing 5 and 12,
    // so both prizes are due, one after the other.
    game.JumpClock(3 * kDay);
    ReturnWithStars(13);
    AwaitPrize();
    AwaitPrize();
    EXPECT_FALSE(game.Frames(3).Sees("StarfallPanel"));
    EXPECT_EQ(game.Items("bucks"), bucks + 40);
    EXPECT_EQ(game.Items("lightning"), 2);
}

TEST_F(Starfall, TheButtonOfAnEventThatIsOverLeavesOnceItsStarsHaveLanded)
{
    Start(30);
    game.JumpClock(3 * kDay);
    ReturnWithStars(2);
    // The stars land one at a time. With one of two counted, the button must still be there as
    // their target, although the time is up.
    game.WaitUntil([] { return Progress().stars == 1; });
    EXPECT_TRUE(game.Sees("starfallBtn"));
    EXPECT_FALSE(game.Wait(5s).Sees("starfallBtn"));
}

TEST_F(Starfall, ATrackOfOnePrizeWaitsForAWindowThatWasClosedTooSoon)
{
    prizes = {{.stars = 2, .warehouse = 1}};
    Start(30);
    ReturnWithStars(2);
    // Closing after 1300 ms comes before the prize is handed over. It must then wait, however
    // long, until the window is opened again.
    game.WaitUntil([] { return UI::starfallPanel.isShow; }).Wait(1300ms).Tap("StarfallPanel/closeBtn").Wait(5s);
    EXPECT_EQ(game.Items("warehouse"), 0);
    game.Tap("starfallBtn");
    AwaitPrize();
    EXPECT_EQ(game.Items("warehouse"), 1);
    EXPECT_FALSE(game.Frames(3).Sees("StarfallPanel"));
}

TEST_F(Starfall, OfflineNoStarsCountAndTheWindowStaysShut)
{
    Start(30);
    // The game gets 2 seconds to notice the lost network before the stars come in.
    host.device.isNetworkReachable = false;
    game.Wait(2s);
    ReturnWithStars(3);
    game.Wait(8s).Tap("starfallBtn");
    EXPECT_EQ(Progress().stars, 0);
    EXPECT_TRUE(game.Sees("starfallBtn/offlineContainer") && game.Sees("AlertPanel"));
    EXPECT_FALSE(game.Sees("StarfallPanel"));
}

TEST_F(Starfall, TheTrackFillsByItsThresholds)
{
    Start(30);
    // Each stretch fills evenly between its thresholds: 8.5 is halfway from 5 to 12 and gives 182
    // + 98 = 280, and 16 is halfway from 12 to 20 and gives 378 + 135.5. From 20 on the height
    // stays at 655.
    const std::pair<float, float> heights[] = {{0, 0},       {2.5f, 91}, {5, 182}, {8.5f, 280},
                                               {16, 513.5f}, {20, 655},  {99, 655}};
    for (const auto& [stars, height] : heights)
        EXPECT_FLOAT_EQ(StarfallPanel::GetFillHeight(stars), height) << stars;
}

TEST_F(Starfall, ALongTrackScrollsUpAsItsPrizesAreTaken)
{
    prizes.clear();
    // Ten thresholds one star apart make a track longer than the window, and 9 stars then bring
    // nine prizes in turn, which needs the longer wait.
    for (int stars = 1; stars <= 10; ++stars)
        prizes.push_back({.stars = stars, .bucks = 1});
    Start(30);
    EXPECT_NEAR(Window().scroller->NormalizedPosition().y, 0, 0.01);
    ReturnWithStars(9);
    game.WaitUntil([] { return Progress().receivedPrizes == 9; }, 90s);
    EXPECT_GT(Window().scroller->NormalizedPosition().y, 0.8f);
}

TEST_F(Starfall, AnAdventureThatEndsMustHaveLevelsInReserve)
{
    Start(29);
    // Levels 71 to 100 are 30 levels counting both ends, and 71 to 99 just 29. One level decides
    // whether the event may start.
    Profile::adventure.data->currentLevel = 71;
    Cfg::main->repeatStart = 0;
    Cfg::main->levelsCount = 99;
    EXPECT_FALSE(StarfallManager::CheckEvent(true));
    Cfg::main->levelsCount = 100;
    EXPECT_TRUE(StarfallManager::CheckEvent(true));
}

TEST_F(Starfall, IsOffWithAWarningWithoutPrizes)
{
    prizes.clear();
    game.StartWith({.level = 30, .debug = true, .prepare = [this] { Configure(); }}).Wait(500ms);
    EXPECT_FALSE(StarfallManager::isOngoing);
    EXPECT_TRUE(host.HasLogged("The starfall is off: its configuration has no prizes"));
    // Debug mode is on, so an error would put an item on the screen; a warning must not.
    EXPECT_FALSE(game.Sees("DebugLoggerItem"));
}

TEST_F(Starfall, IsTurnedOffByARemoteDocumentWithoutPrizes)
{
    host.remoteConfig.values["starfall"] = R"({"version": 99, "minLevel": 1, "starsOnLevel": [3]})";
    // Configure is left out on purpose of the case: it looks up the set "regular", which this
    // document does not have.
    game.StartWith({.level = 30, .debug = true}).Wait(500ms);
    EXPECT_EQ(Cfg::starfall->version, 99);
    EXPECT_FALSE(StarfallManager::isOngoing);
    EXPECT_TRUE(host.HasLogged("The starfall is off: its configuration has no prizes"));
    EXPECT_FALSE(game.Sees("DebugLoggerItem"));
}

TEST_F(Starfall, EndsWhenItsPrizeSetLeavesTheConfiguration)
{
    Start(30);
    game.Tap("StarfallPanel/closeBtn");
    Progress().prizesType = "retired";
    // The change goes unnoticed until the window is asked for; opening it is what ends the event.
    // A set that vanished counts as an error, unlike the warnings in the other cases.
    game.Tap("starfallBtn").Wait(200ms);
    EXPECT_FALSE(game.Sees("StarfallPanel") || StarfallManager::isOngoing);
    ExpectError("\"retired\" is no longer configured");
}

TEST_F(Starfall, ASaveThatLostItsPrizeSetEndsTheRunWithAWarningAndStartsAfresh)
{
    EarlierRun([&] {
        Start(30);
        ASSERT_TRUE(StarfallManager::isOngoing);
    });
    ProfileStarfallData saved = *JsonUtils::LoadPref<ProfileStarfallData>("starfall");
    // Without its prize set the record cannot continue, so its 4 stars are given up as well.
    saved.prizesType = nullptr;
    saved.stars = 4;
    JsonUtils::SavePref("starfall", saved);

    Start(30);
    EXPECT_TRUE(host.HasLogged("The starfall ends: its saved record no longer holds the run"));
    EXPECT_THAT(host.TakeErrors(), testing::IsEmpty());
    EXPECT_TRUE(StarfallManager::isOngoing);
    EXPECT_EQ(Progress().prizesType, "regular");
    EXPECT_EQ(Progress().stars, 0);
    // The run that was given up stays in the count, and the fresh one adds one to it.
    EXPECT_EQ(Progress().startCount, saved.startCount + 1);
}

TEST_F(Starfall, EndsWithAWarningWhenItIsTurnedOff)
{
    Start(30);
    game.Tap("StarfallPanel/closeBtn");
    // No prizes at all means the event is turned off, which ends the run with a warning and not
    // with an error.
    Cfg::starfall->prizes = nullptr;
    game.Tap("starfallBtn").Wait(200ms);
    EXPECT_FALSE(StarfallManager::isOngoing);
    EXPECT_TRUE(host.HasLogged("The starfall ends: it is turned off"));
    EXPECT_THAT(host.TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace zelkor
