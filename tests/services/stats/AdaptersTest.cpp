/*
 * Checks what Stats::Send passes on to analytics and to attribution for the same game event. The
 * host keeps each report as a line of text, name first and fields after it, and the tests compare
 * those lines. The fixture's Send empties both lists beforehand, so an expectation sees the
 * reports of the last event alone. Finish builds on it and moves the stored level first, since the
 * reports take the player's level from the profile.
 */
#include <gmock/gmock.h>

#include "app/Flags.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "engine/platform/Deployment.h"
#include "scheme/config/FlagsConfigData.h"
#include "services/stats/events/AdEvents.h"
#include "services/stats/events/LevelEvents.h"
#include "services/stats/events/MetaEvents.h"
#include "services/stats/events/ProfileBusEvents.h"
#include "support/GameData.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The player fields that follow an event's name in analytics. The text begins with a space so that
// it can be joined straight to the name, and its language has to agree with the one that Start
// sets.
std::string User(int level)
{
    return fmt::format(" platform=linux app_version=1.0.0 device=Test Model level={} lang=en install_date=1741780800",
                       level);
}

class AdaptersTest : public GameTest {
protected:
    void Start() { game.StartWith({.level = 12, .language = "en"}); }

    void Send(const StatEvent& statEvent)
    {
        analytics.clear();
        attribution.clear();
        Stats::Send(statEvent);
    }

    void Finish(int level, bool isWon, GameMode mode = GameMode::Adventure)
    {
        // A won level has already moved the player on when it is reported: winning 20 stores 21,
        // hence level=21 beside levelName=level20.
        Profile::adventure.data->currentLevel = isWon ? level + 1 : level;
        FinishLevelEvent finish;
        finish.mode = mode;
        finish.level = level;
        finish.complete = isWon;
        finish.puzzle = "fox";
        Send(finish);
    }

    std::vector<std::string>& analytics = host.analytics.events;
    std::vector<std::string>& attribution = host.attribution.events;
};

TEST_F(AdaptersTest, LevelsAreReportedWithTheirMilestones)
{
    Start();
    EXPECT_THAT(analytics, ElementsAre("app_open" + User(12)));

    StartLevelEvent start;
    start.level = 12;
    Send(start);
    EXPECT_THAT(analytics, ElementsAre("level_start" + User(12) + " levelName=level12"));
    start.mode = GameMode::Classic;
    Send(start);
    EXPECT_THAT(analytics, IsEmpty());

    Finish(20, true);
    const std::string won = User(21) + " levelName=level20";
    EXPECT_THAT(analytics, ElementsAre("level_finish" + won, "level_up" + won, "af_lvl_20"));
    EXPECT_THAT(attribution, ElementsAre("af_level_achieved af_level=20 adventure_name=fox", "af_lvl_20"));

    // Losing 21 leaves the stored level at 21, the same as after winning 20, and af_lvl_20 goes to
    // analytics again. A loss on level 1 has no milestone behind it, so it makes a single report.
    Finish(21, false);
    EXPECT_THAT(analytics, ElementsAre("level_finish" + User(21) + " levelName=level21", "af_lvl_20"));
    EXPECT_THAT(attribution, IsEmpty());
    Finish(1, false);
    EXPECT_EQ(analytics.size(), 1u);
    Finish(20, true, GameMode::Classic);
    EXPECT_TRUE(analytics.empty() && attribution.empty());

    // Who gets af_lvl_ with the level's number: 5 and 100 go to both, 110 and 300 to attribution
    // alone, 15 and 310 to neither.
    const std::tuple<int, bool, bool> milestones[] = {{5, true, true},    {15, false, false}, {100, true, true},
                                                      {110, false, true}, {300, false, true}, {310, false, false}};
    for (const auto& [level, inAnalytics, inAttribution] : milestones) {
        Finish(level, true);
        // A milestone is the last report of its event, so back() is enough. A won adventure level
        // makes other reports too, which keeps both lists from being empty here.
        EXPECT_EQ(analytics.back() == fmt::format("af_lvl_{}", level), inAnalytics) << level;
        EXPECT_EQ(attribution.back() == fmt::format("af_lvl_{}", level), inAttribution) << level;
    }
}

TEST_F(AdaptersTest, AdsAreReportedToBoth)
{
    Start();
    // The type is left at its default, which is reported as Banner.
    AdRevenueEvent paid;
    paid.source = "mediator";
    paid.countryCode = "PT";
    paid.revenue = 0.25;
    paid.networkName = "net";
    paid.identifier = "unit";
    paid.placement = "bottom";
    paid.context = "menu";
    paid.precision = "exact";
    Send(paid);
    EXPECT_THAT(analytics, ElementsAre("ad_impression" + User(12) +
                                       " ad_platform=mediator ad_source=net ad_unit_name=unit ad_format=Banner "
                                       "value=0.25 currency=USD placement=bottom context=menu countryCode=PT "
                                       "precision=exact"));
    EXPECT_THAT(attribution, ElementsAre("revenue mediator USD 0.25 net Banner unit"));

    AdShownEvent shown;
    shown.context = "menu";
    shown.identifier = "unit";
    shown.networkName = "net";
    const std::pair<AdDataType, std::string> names[] = {{AdDataType::Banner, "af_ad_show_banner"},
                                                        {AdDataType::Interstitial, "af_ad_view_level"},
                                                        {AdDataType::Rewarded, "af_ad_view_reward"}};
    for (const auto& [type, name] : names) {
        shown.type = type;
        Send(shown);
        EXPECT_THAT(attribution, ElementsAre(name + " context=menu identifier=unit network_name=net"));
    }
}

TEST_F(AdaptersTest, DebugModeKeepsTheTutorialAndRecordsFromAttribution)
{
    Start();
    Send(TutorialStepEvent(-1));
    EXPECT_THAT(analytics, ElementsAre("tutorial_start" + User(12)));
    Send(TutorialStepEvent(0));
    EXPECT_TRUE(analytics.empty() && attribution.empty());

    for (const bool debug : {false, true}) {
        Profile::settings.data->debug = debug;
        Send(TutorialStepEvent(-2));
        EXPECT_THAT(analytics, ElementsAre("tutorial_complete" + User(12)));
        for (const int count : {1, 2, 3, 30, 35}) {
            Profile::classic.data->recordHitedTimes = count;
            // Goes past the fixture's Send, so the lists are not emptied and the records add up
            // after the tutorial's report. Of these counts, 2 and 30 are the ones reported.
            Stats::Send(RecordHitedEvent());
        }
        if (debug)
            EXPECT_THAT(attribution, IsEmpty());
        else
            EXPECT_THAT(attribution, ElementsAre("af_tutorial_completed", "af_update_record_2", "af_update_record_30"));
    }

    // Debug mode is still on from the loop's last round, so the one report below also shows that a
    // finished level reaches attribution in that mode.
    Flags::fbStatsDisabled = true;
    Finish(7, true);
    EXPECT_THAT(analytics, IsEmpty());
    EXPECT_EQ(attribution.size(), 1u);
}

TEST_F(AdaptersTest, AttributionStartsWithTheDeploymentsKeysEvenWhenAnalyticsIsOff)
{
    // Set before the game starts, because start-up hands them to attribution.
    Deployment::current.attributionKey = "the-key";
    Deployment::current.attributionSecret = "the-secret";
    OverrideDocument<FlagsConfigData>(host, "flags", [](auto& flags) { flags.list->push_back("fbStatsDisabled"); });
    game.StartWith({.debug = true});

    EXPECT_THAT(analytics, IsEmpty());
    EXPECT_EQ(host.attribution.settings.value().key, "the-key");
    EXPECT_EQ(host.attribution.settings.value().secret, "the-secret");
    EXPECT_FALSE(host.HasLogged("the-key") || host.HasLogged("the-secret"));
}

} // namespace
} // namespace zelkor
