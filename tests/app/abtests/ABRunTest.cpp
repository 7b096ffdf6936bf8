/*
 * Follows A/B tests over several launches of the game: how a group is chosen and kept, when a test
 * stops, and which document its variant puts into Cfg. Serve lays out the remote documents, and
 * Launch plays a whole start in a separate process and returns the outcome as one line of text.
 * Only what the profile has saved links one launch to the next. Tests that look at errors,
 * listeners or registered tests load the game in their own process instead.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/abtests/AB.h"
#include "app/abtests/FixedTests.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileTests.h"
#include "core/stats/Stats.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/level/LevelGoalMultiplierData.h"
#include "services/stats/ZelkorStats.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

// The three probes at the end are for Launch, which calls them in the launched process, where the
// variants have been put in place.
class ABRunTest : public GameTest {
protected:
    void Serve(const std::string& name, std::string_view members)
    {
        // The high version lets the remote copy win over the build's. The doubled braces are
        // single ones in the result.
        host.remoteConfig.values[name] = fmt::format(R"({{"version": 1000, {}}})", members);
    }

    /// Launches the game in a process of its own, and returns the running tests with their groups, the completed ones,
    /// and what `probe` reads of the configuration.
    std::string Launch(const std::function<int()>& probe = [] { return 0; })
    {
        return EarlierRun([&] {
            LoadGameData();
            // Puts the chosen groups and completed tests on the disk, where the next Launch finds
            // them.
            Profile::Flush();
            const ProfileTestsData& tests = *Profile::tests.data;
            return fmt::format("{} {} {}", JsonUtils::GetJsonString(tests.activeTests),
                               JsonUtils::GetJsonString(tests.completedTests), probe());
        });
    }

    static int PauseDelay() { return Cfg::ads->interstitial->pauseDelay; }
    static int MinLevel() { return Cfg::ads->interstitial->minLevel; }
    static int MaxBucks() { return Cfg::piggy->maxBucks; }
};

TEST_F(ABRunTest, ADrawnGroupStaysAcrossRestartsAndSwapsItsDocumentUntilTheTestStops)
{
    const auto serveWeights = [&](int first, int second) {
        // The test stops when it is no longer listed in abtests. The rule before that has a name
        // the game does not know, and it must not stop anything.
        Serve("abdynamic", fmt::format(R"("tests": [{{"id": "t", "cfg": "piggy",
            "groups": [{{"weight": {}}}, {{"weight": {}, "cfg": "fatPiggy"}}],
            "stop": [{{"rule": "unknown"}}, {{"rule": "!IsRemoteActive"}}]}}])",
                                       first, second));
    };
    Serve("piggy", R"("maxBucks": 100)");
    Serve("fatPiggy", R"("maxBucks": 900)");
    Serve("abtests", R"("list": [{"name": "t"}])");
    // With weights of 0 and 1 the draw can only give group 1, groups being counted from 0. Its
    // variant is the bank of 900.
    serveWeights(0, 1);
    EXPECT_EQ(Launch(MaxBucks), R"({"t":1} [] 900)");
    // A new draw would now have to give group 0 and the bank of 100, so a result of 900 shows that
    // the saved group was used.
    serveWeights(1, 0);
    EXPECT_EQ(Launch(MaxBucks), R"({"t":1} [] 900)");

    Serve("abtests", R"("list": [])");
    EXPECT_EQ(Launch(MaxBucks), R"({} ["t"] 100)");
    // Listing the test again does not revive it, for a completed test is not started a second
    // time.
    Serve("abtests", R"("list": [{"name": "t"}])");
    EXPECT_EQ(Launch(MaxBucks), R"({} ["t"] 100)");
}

TEST_F(ABRunTest, AForcedGroupThatTheTestLacksKeepsTheDocument)
{
    Serve("piggy", R"("maxBucks": 100)");
    Serve("fatPiggy", R"("maxBucks": 900)");
    Serve("abdynamic", R"("tests": [{"id": "t", "cfg": "piggy", "groups": [{"cfg": "fatPiggy"}],
        "stop": [{"rule": "!IsRemoteActive"}]}])");
    // The test has only group 0. The forced number is recorded as it stands, but it has no variant
    // to offer, so the bank of 100 stays.
    Serve("abtests", R"("list": [{"name": "t", "abGroup": 3}])");
    EXPECT_EQ(Launch(MaxBucks), R"({"t":3} [] 100)");
    // A group is forced only at the start: for a running test the new number changes nothing.
    Serve("abtests", R"("list": [{"name": "t", "abGroup": 0}])");
    EXPECT_EQ(Launch(MaxBucks), R"({"t":3} [] 100)");
}

TEST_F(ABRunTest, TheTimerTestKeepsItsForcedGroupForSixtyDays)
{
    Serve("abtests", R"("list": [{"name": "interstitial_timer_change", "abGroup": 1}])");
    EXPECT_EQ(Launch(PauseDelay), R"({"interstitial_timer_change":1} [] 30)");
    Serve("abtests", R"("list": [{"name": "interstitial_timer_change", "abGroup": 2}])");
    // After exactly sixty days the test still runs, and the remote change to group 2 is ignored.
    // One second more completes it.
    game.JumpClock(60 * 24h);
    EXPECT_EQ(Launch(PauseDelay), R"({"interstitial_timer_change":1} [] 30)");
    game.JumpClock(1s);
    EXPECT_EQ(Launch(), R"({} ["interstitial_timer_change"] 0)");
}

TEST_F(ABRunTest, TheLowGoalTestSwapsTheMultipliersOnceItIsRegistered)
{
    SeedProfile({.level = 22});
    Serve("abtests", R"("list": [{"name": "low_goal_levels_22_250", "abGroup": 1}])");
    Serve("goalMultipliers_22_250", R"("ranges": [{"first": 21, "last": 249, "multiplier": 0.25}])");
    // The remote list alone starts nothing while the game has no test registered under this name.
    EXPECT_EQ(Launch(), "{} [] 0");

    // The test must be registered before LoadGameData, during which listed tests are started and
    // their variants put in place.
    AB::EmbedTest(std::make_unique<abtests::LowGoalMultiplierTest>());
    LoadGameData();
    // The range starts at 21 because levels are counted from 0 there, which makes it the seeded
    // player's level 22.
    EXPECT_EQ(Cfg::goalMultipliers->ranges->at(0).multiplier, 0.25f);
}

TEST_F(ABRunTest, AForceStoppedTestStillStartsAndStopsAtTheNextLaunch)
{
    Serve("abtests", R"("list": [{"name": "interstitial_start_level_13", "abGroup": 1}],
                        "forceStopped": ["interstitial_start_level_13"])");
    // The stop is not applied in the launch that starts the test, so its variant is in use for
    // this one run. The next launch completes it.
    EXPECT_EQ(Launch(MinLevel), R"({"interstitial_start_level_13":1} [] 13)");
    EXPECT_EQ(Launch(), R"({} ["interstitial_start_level_13"] 0)");
}

TEST_F(ABRunTest, OnlySoundDynamicTestsWhoseRulesHoldStartAndAreReported)
{
    SeedProfile({.level = 10});
    // Only the first entry can start: level 10 is at least 10 and below 11, and no test named
    // "other" is active. Each of the rest fails for one reason, such as a repeated id, no weight
    // to draw by, or a start rule that does not hold. An unknown start rule counts as one that
    // does not hold.
    Serve("abdynamic", R"("tests": [
        {"id": "due", "groups": [{}], "start": [{"rule": "IsLevelOrMore", "value": 10},
            {"rule": "IsLevelLessThan", "value": 11}, {"rule": "NotActiveTest", "id": "other"}]},
        {"id": "due", "groups": [{}]},
        {"id": "weightless", "groups": [{"weight": 0}]},
        {"id": "newer", "minVersion": 2, "groups": [{}]},
        {"id": "past", "groups": [{}], "start": [{"rule": "IsLevelLessThan", "value": 10}]},
        {"id": "forNewPlayers", "groups": [{}], "start": [{"rule": "IsFirstSession"}]},
        {"id": "unlisted", "groups": [{}], "start": [{"rule": "IsRemoteActive"}]},
        {"id": "unknownRule", "groups": [{}], "start": [{"rule": "IsTuesday"}]}])");
    LoadGameData();
    ExpectError("'due' is not registered");
    ExpectError("'weightless' is not registered");
    // A test meant for a newer version is left out without an error, unlike the two above, which
    // are mistakes in the document.
    EXPECT_EQ(AB::GetTest("newer"), nullptr);
    EXPECT_THAT(AB::GetActiveTests(), ElementsAre(AB::GetTest("due")));

    std::vector<std::string> heard;
    // The listeners are added after the loading and still hear the start, because it is reported
    // by a delayed call. The clock has to pass that delay before Tick can run it.
    Stats::Add({WholeRun(), [&](const StatEvent& event) { heard.emplace_back(event.GetName()); }});
    ZelkorStats::Add({WholeRun(), [&](const ZelkorStatEvent& record) { heard.emplace_back(record.GetName()); }});
    game.JumpClock(1001ms);
    DelayedCall::Tick();
    EXPECT_THAT(heard, ElementsAre("ab_test_started", "ab_test_start", "ab_test_going"));
}

TEST_F(ABRunTest, AVariantThatFailsTheChecksOfItsKindKeepsTheDocumentAndNamesItsTest)
{
    // Any build document can be named, and so can a remote one of the wrong kind.
    Serve("abdynamic", R"("tests": [{"id": "levels", "cfg": "main", "groups": [{"cfg": "abdynamic"}]},
        {"id": "prices", "cfg": "bank", "groups": [{"cfg": "abtests"}]},
        {"id": "gifts", "cfg": "events", "groups": [{"cfg": "giftEvents"}]},
        {"id": "piggy", "cfg": "piggy", "groups": [{"cfg": "fatPiggy"}]},
        {"id": "vaguePiggy", "cfg": "piggy", "groups": [{"cfg": "lotsPiggy"}]},
        {"id": "ghost", "cfg": "ads", "groups": [{"cfg": "noSuchAds"}]}])");
    // The three named events are included so that the complaint is about the gift's negative
    // counts and not about an event that is missing.
    Serve("giftEvents", R"("list": [{"id": "openLightning"}, {"id": "openRotator"}, {"id": "openWarehouse"},
        {"id": "gift", "items": {"lifes": -100, "bucks": -100000}}])");
    Serve("fatPiggy", R"("maxBucks": 900)");
    // Only a remote copy, and one that does not even read as a piggy bank.
    Serve("lotsPiggy", R"("maxBucks": "lots")");
    LoadGameData();

    ExpectError(
        "Test levels keeps the document main, for its variant \"abdynamic\" is not used: it lacks a score table");
    ExpectError("Test prices keeps the document bank, for its variant \"abtests\" is not used: it lacks the pack");
    ExpectError("Test gifts keeps the document events, for its variant \"giftEvents\" is not used: it lacks a count");
    ExpectError(
        "Test vaguePiggy keeps the document piggy, for its variant \"lotsPiggy\" is not used: expected a number");
    // A variant that does not exist is only logged, while one that exists and fails its checks is
    // an error.
    EXPECT_TRUE(host.HasLogged("Test ghost keeps the document ads, which no variant \"noSuchAds\" can replace"));
    // Each remote copy that was turned down is reported too.
    ExpectError("The remote copy of abdynamic is not used");
    ExpectError("The remote copy of giftEvents is not used");
    ExpectError("The remote copy of lotsPiggy is not used");
    // Reads the build's copy afresh and compares the two as JSON text, so a difference in any
    // written field shows. The record type is taken from the document passed in.
    const auto isBuilds = [](const auto& document, const std::string& name) {
        using Record = std::remove_cvref_t<decltype(*document)>;
        const auto build = JsonUtils::LoadResource<Record>("Configs/" + name);
        return JsonUtils::GetJsonString(*document) == JsonUtils::GetJsonString(*build);
    };
    EXPECT_TRUE(isBuilds(Cfg::main, "main"));
    EXPECT_TRUE(isBuilds(Cfg::bank, "bank"));
    EXPECT_TRUE(isBuilds(Cfg::events, "events"));
    // Two tests aim at this document. The sound variant is in use, and the refused one neither
    // replaced it nor brought the build's copy back.
    EXPECT_EQ(Cfg::piggy->maxBucks, 900);
}

} // namespace
} // namespace zelkor
