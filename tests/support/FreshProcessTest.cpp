/*
 * Tests that what one test leaves in the process does not reach the next. A test usually dirties
 * some state in Before, which restores the process afterwards, and in After looks for what a first
 * test would see; each part has a fresh host and driver. Where a test asserts inside Before, it
 * makes sure that the state was really changed, as otherwise After would pass without proving
 * anything.
 */
#include "support/FreshProcess.h"

#include <limits>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Cfg.h"
#include "app/startup/RemoteConfigManager.h"
#include "cheats/AIController.h"
#include "cheats/admin/Admin.h"
#include "core/net/InternetChecker.h"
#include "engine/Engine.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "engine/text/Typeface.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "meta/puzzles/PuzzleManager.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/wheel/WheelManager.h"
#include "scheme/config/AdMediationSettingsData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "services/ads/AdCover.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsPauseBehaviour.h"
#include "support/Driver.h"
#include "support/GameData.h"
#include "support/LevelDriver.h"
#include "support/TestHost.h"
#include "ui/UI.h"
#include "ui/dialogs/GiveItemPanel.h"
#include "ui/lang/SwapFonts.h"

namespace zelkor {
namespace {

/// Plays a test in two parts, each on a host of its own, and between them gives the process back as the test binary
/// does after every test: so the second part meets what the next test would.
class FreshProcessTest : public testing::Test {
protected:
    // The host comes first because the driver is built on it, and members are made in order and
    // destroyed in reverse.
    struct Part {
        TestHost host;
        Driver game{host};
    };

    // The part's driver and host are already destroyed when Restore runs.
    void Before(const std::function<void(Part&)>& play)
    {
        Run(play);
        process.Restore();
    }

    static void After(const std::function<void(Part&)>& play) { Run(play); }

private:
    // A failed ASSERT in the play leaves only that function, so the rest of the test still runs.
    // Errors taken from the host fail the test even when the play checks nothing.
    static void Run(const std::function<void(Part&)>& play)
    {
        Part part;
        play(part);
        EXPECT_THAT(part.host.TakeErrors(), testing::IsEmpty());
    }

    // Made as the test begins, when the process is as the first test found it.
    const FreshProcess process;
};

/// A module of the game that registers with the console and outlives a start.
struct CountingCheats : Object {
    void AddCheats()
    {
        ++runs;
        Admin::AddAction("Counted", "Count", {});
    }

    int runs = 0;
};

TEST_F(FreshProcessTest, TheConsoleHoldsOnlyTheFactoriesOfTheLatestStart)
{
    // Declared outside the parts, so a factory that was still kept would point to a live object
    // and be counted.
    CountingCheats counting;
    size_t entries = 0;
    Before([&](Part& part) {
        part.game.StartWith({.debug = true});
        Admin::AddFactory({&counting, &CountingCheats::AddCheats});
        Admin::Show();
        entries = Admin::cheats.size();
    });
    After([&](Part& part) {
        part.game.StartWith({.debug = true});
        Admin::Show();
        // One fewer, since the Counted entry is missing: if the first console had 20 entries, this
        // has 19. A kept factory would make it 20 again.
        EXPECT_EQ(Admin::cheats.size(), entries - 1);
    });
    EXPECT_EQ(counting.runs, 1);
}

TEST_F(FreshProcessTest, WhatTheStartUpGaveTheServicesIsLetGo)
{
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> given = token;
    Before([&](Part& part) {
        LoadGameData();
        const Handler<> holding(WholeRun(), [token] {});
        // From here the copies of the handler alone keep the token alive.
        token.reset();
        // The advertising network does not answer, so its start is still waiting with the handler
        // when the part ends.
        part.host.ads.answersInit = false;
        AdMediation::Init(AdMediationSettingsData(), holding);
        part.host.remoteConfig.isAvailable = false;
        RemoteConfigManager::Init(holding);
        Admin::Init(holding);
        Admin::AddFactory(holding);
    });
    // A single copy left in a service would keep the token alive.
    EXPECT_TRUE(given.expired());
}

TEST_F(FreshProcessTest, APuzzleOpensItsFirstPartAgain)
{
    Before([](Part&) {
        SeedProfile({.level = 200});
        LoadGameData();
        PuzzleManager::Init();
        PuzzleManager::CompleteLevel();
        ASSERT_GT(PuzzleManager::GetCompletedCount(), 0);
    });
    After([](Part&) {
        SeedProfile({});
        LoadGameData();
        EXPECT_FALSE(PuzzleManager::TakeNewPart());
        EXPECT_EQ(PuzzleManager::GetCompletedCount(), 0);
        EXPECT_FALSE(PuzzleManager::currentState);
        // The first level completed after the restore must open one part of the first puzzle in
        // the configuration, not go on where the Before part stopped.
        PuzzleManager::CompleteLevel();
        ASSERT_TRUE(PuzzleManager::currentState);
        EXPECT_EQ(PuzzleManager::currentState->puzzleData.id, Cfg::puzzles->list->front().id);
        EXPECT_EQ(PuzzleManager::currentState->openedParts, 1);
        EXPECT_FALSE(PuzzleManager::previousState);
    });
}

TEST_F(FreshProcessTest, TheAutomaticPlayerReportsOnlyWhatItPlayedSince)
{
    constexpr int kMostAttempts = 16;
    Before([](Part& part) {
        part.game.StartWith({.level = 5, .debug = true});
        for (int attempt = 0; attempt < kMostAttempts; ++attempt)
            AIController::NoMoves();
        // The next level is now the one it reports on.
        part.game.Frame();
        // Leaves a level half tried, and the next line leaves the automatic player switched on.
        AIController::NoMoves();
        AIController::aiPlay = true;
    });
    After([](Part& part) {
        part.game.StartWith({.level = 5, .debug = true});
        for (int attempt = 0; attempt < kMostAttempts; ++attempt)
            AIController::NoMoves();
        AIController::aiPlay = true;
        // With aiPlay set, the toggle ends the play and shows the report. The text is compared
        // whole, so an extra line or a count from Before would fail.
        AIController::ToggleAI();
        EXPECT_EQ(part.game.Get("AdminTextAreaPanel/field").Get<TextField>().Text(),
                  "?!?!?!?! Level 0 Average moves 0 cant pass\n");
    });
}

TEST_F(FreshProcessTest, NoPauseNorAdvertisementIsLeftOver)
{
    constexpr const char* kInterstitialUnit = "house-interstitial";
    Before([](Part& part) {
        part.game.StartWith({});
        part.game.Pause().Resume();
        ASSERT_LT(AdsPauseBehaviour::GetPauseSeconds(), 60);
        AdCover::SetShown(AdFormat::Interstitial, true);
        ASSERT_EQ(AdMediation::interstitial.GetPlacementName(kInterstitialUnit), "interstitial");
    });
    After([](Part&) {
        // The largest int stands for no pause yet.
        EXPECT_EQ(AdsPauseBehaviour::GetPauseSeconds(), std::numeric_limits<int>::max());
        EXPECT_FALSE(AdCover::IsUp());
        // Before the network is ready it has no units.
        EXPECT_EQ(AdMediation::interstitial.GetPlacementName(kInterstitialUnit), "default");
        EXPECT_EQ(AdMediation::rewarded.GetPlacementName("house-rewarded"), "default");
        EXPECT_EQ(AdMediation::banner.GetPlacementName("house-banner"), "default");
    });
}

TEST_F(FreshProcessTest, TheFirstStarToBreakSoundsInEachTest)
{
    const auto breakAStar = [](Part& part) {
        part.game.StartWith({.level = 13});
        LevelController::isAvatarsWasActive = StarfallManager::isOngoing = true;
        UI::mainMenuPanel.Close();
        LevelPanel::Show(MakeLevel({"*   ", "    ", "    ", "    "}, {"s1", "s1", "s1"}), true, GameMode::Adventure);
        LevelDriver(part.game).WaitUntilPlayable();
        LevelDriver::Level().field->GetCell(0, 0)->Break();
        part.game.Wait(1500ms);
        // Each part has its own host, so the count starts at 0. If the sound were still taken as
        // played, the second part would find 0.
        EXPECT_EQ(part.host.audio.Count("Sounds/starBreakBlock"), 1);
    };
    Before(breakAStar);
    After(breakAStar);
}

TEST_F(FreshProcessTest, PrizesAndSparksFlyTheSameWayInEachTest)
{
    std::vector<Vec2> first;
    const auto drawFlights = [](Part& part) {
        part.game.StartWith({.level = 13});
        LevelController::isAvatarsWasActive = StarfallManager::isOngoing = true;
        UI::mainMenuPanel.Close();
        LevelData level = MakeLevel({"*R$ ", "    ", "    ", "    "}, {"s1", "s1", "s1"}, {{"gem_red", 0, 5}});
        LevelPanel::Show(level, true, GameMode::Adventure);
        LevelDriver(part.game).WaitUntilPlayable();
        for (int col = 0; col < 3; ++col)
            LevelDriver::Level().field->GetCell(col, 0)->Break();
        // The picture is taken while the prizes and sparks are still in the air.
        part.game.Wait(600ms);
        DrawList list;
        list.Build();
        std::vector<Vec2> positions;
        for (const DrawVertex& vertex : list.Vertices())
            positions.push_back(vertex.position);
        return positions;
    };
    Before([&](Part& part) { first = drawFlights(part); });
    After([&](Part& part) { EXPECT_EQ(drawFlights(part), first); });
}

TEST_F(FreshProcessTest, NoRewardWaitsForItsTurnAndNoStarIsOnItsWay)
{
    Before([](Part& part) {
        part.game.StartWith({.level = 20});
        GiveItemPanel::Show("bucks", 5, "test", "test");
        // The first reward is on the screen, so this one waits in the queue when the part ends.
        GiveItemPanel::Show("bucks", 7, "test", "test");
        // Offline, the stars of the level just won are not added to the event, though they still fly.
        InternetChecker::lastInternetStatus = false;
        StarfallManager::isOngoing = true;
        LevelController::collected["stars"] = 2;
        AdventureMenuPanel::CreditCollected();
    });
    After([](Part& part) {
        part.game.StartWith({.level = 20});
        const int bucks = Driver::Items("bucks");
        GiveItemPanel::Show("bucks", 5, "test", "test");
        EXPECT_EQ(Driver::Items("bucks"), bucks) << "credited as it lands, since it is shown at once";
        part.game.Wait(5s);
        // Only the 5 of this part may arrive; with the 7 left waiting from Before it would be 12.
        EXPECT_EQ(Driver::Items("bucks"), bucks + 5);

        UI::mainMenuPanel.Close();
        AdventureMenuPanel::Show();
        part.game.Wait(5s);
        // A star still on its way from Before would take off when the menu shows, and be heard.
        EXPECT_EQ(part.host.audio.Count("Sounds/starStartFlying"), 0);
    });
}

TEST_F(FreshProcessTest, TextsTakeTheFirstFamilyAndAnOffWheelIsToldAgain)
{
    constexpr const char* kWheelOff = "The wheel of fortune is off";
    Before([&](Part& part) {
        // With no configuration loaded yet.
        EXPECT_FALSE(WheelManager::IsConfigured());
        EXPECT_TRUE(part.host.HasLogged(kWheelOff));
        part.game.StartWith({.language = "jp"});
    });
    After([&](Part& part) {
        // The game is not started here, so the font choice made for "jp" in Before would still be
        // in force if it were not reset.
        Label& label = Scene::Root().AddChild("label").Add<Label>();
        SwapFonts::SwapUI(label);
        EXPECT_EQ(label.GetFont().family, Font::kDefaultFamily);
        EXPECT_FALSE(WheelManager::IsConfigured());
        // The host is new, so the message must have been logged again in this part.
        EXPECT_TRUE(part.host.HasLogged(kWheelOff));
    });
}

TEST_F(FreshProcessTest, GlyphsTakeTheirPlacesOnTheAtlasAfreshInEachTest)
{
    // Where the glyphs of earlier tests ended decides which share a page, and so how many calls a screen takes.
    const auto pictureOf = [](char32_t letter) { return GlyphAtlas::PictureOf(Typeface::Get({}).Find(letter)); };
    // Keeps the old page alive past the restore, so its address cannot be reused and comparing
    // pointers tells the pages apart.
    std::shared_ptr<Texture> page;
    Before([&](Part&) {
        // Takes the first place on the page, so that the digit does not get it here.
        pictureOf(U'x');
        page = pictureOf(U'1').page;
    });
    After([&](Part&) {
        const GlyphPicture one = pictureOf(U'1');
        EXPECT_NE(one.page.get(), page.get());
        // As the first glyph of a new page it starts at the corner, at 0 and 0; after an x it
        // would stand further along.
        EXPECT_EQ(one.uvBottomLeft.x, 0);
        EXPECT_EQ(one.uvTopRight.y, 0);
        EXPECT_EQ(pictureOf(U'2').page, one.page);
    });
}

TEST_F(FreshProcessTest, InputQueuedWhileATestEndedPausedIsNeverDelivered)
{
    Before([](Part& part) {
        part.game.StartWith({});
        part.game.Pause();
        Input::PressPointer({540, 960});
        Input::SetBackHeld(true);
    });
    After([](Part& part) {
        // One frame is enough for queued input to be delivered, if there were any left.
        part.game.Frame();
        EXPECT_FALSE(Input::IsPointerDown());
        EXPECT_FALSE(Input::IsBackHeld());
    });
}

} // namespace
} // namespace zelkor
