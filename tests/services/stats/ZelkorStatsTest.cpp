/*
 * Checks what ZelkorStats puts into its records and when it posts them. A record gets its common
 * fields and goes out alone or in a batch, to the address in Cfg::stats or else to the
 * deployment's. The fixture brings the application up without the full game start and lets no time
 * pass, so timestamps can be compared to the millisecond. Some tests post to a real loopback
 * server through InitWith and Await, others read the fake host.web, the log or the debug pop-ups.
 */
#include "services/stats/ZelkorStats.h"

#include <gmock/gmock.h>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "core/logs/DebugLoggerItem.h"
#include "core/logs/Logs.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "scheme/config/StatsConfigData.h"
#include "services/stats/PackageReceiver.h"
#include "services/stats/records/AdRecords.h"
#include "services/stats/records/LevelRecords.h"
#include "services/stats/records/SessionRecords.h"
#include "services/stats/records/TestRecords.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

/// The test clock's start.
constexpr std::int64_t kInstalled = 1'741'780'800'000;

// Puts ID in place of each uuid's value, which differs from run to run. It cuts exactly 36
// characters after the opening quote, the length of a UUID with its hyphens; a value of another
// length would spoil the text around it.
std::string WithoutUuids(std::string json)
{
    const std::string key = R"("uuid":")";
    for (auto at = json.find(key); at != std::string::npos; at = json.find(key, at + 1))
        json.replace(at + key.size(), 36, "ID");
    return json;
}

// The full JSON of a revive_use record stamped the given number of milliseconds after the clock's
// start. Bodies are compared as text, so the order of the fields counts, and type has to come in
// already escaped.
std::string ReviveRecord(std::string_view type, std::int64_t millisecondsIn)
{
    return fmt::format(
        R"({{"uuid":"ID","device_id":"0123456789abcdef0123456789abcdef","app_version":"1.0.0","platform":"linux",)"
        R"("device":"Test Model","language":"ru","country":"","install_timestamp":{},"client_timestamp":{},)"
        R"("current_level":12,"install_app_version":"1.0.0","adid":"notset","session_id":1,"is_debug":false,)"
        R"("event_name":"revive_use","type":"{}"}})",
        kInstalled, kInstalled + millisecondsIn, type);
}

class ZelkorStatsTest : public GameTest {
protected:
    ZelkorStatsTest()
    {
        // No A/B test starts for such a player, so only the tests' own records go out.
        SeedProfile({.level = 12});
        Application::Launch();
        LoadGameData();
        Profile::settings.data->language = "ru";
        *Cfg::stats = {};
        // A frame of no length, so that the clock still stands at kInstalled when a test begins.
        game.Frame(0s);
    }

    void InitWith(const LoopbackServer& server)
    {
        host.UseRealWeb();
        Deployment::current.statisticsServer = server.Url("/stats");
        ZelkorStats::Init();
    }

    LoopbackServer::Request Await(const LoopbackServer& server, std::size_t count)
    {
        // These frames take no game time, so waiting for the real server does not shift later
        // timestamps. The count starts at 1, and the request of that number is returned.
        game.AwaitOutside([&] { return server.Requests().size() >= count; });
        return server.Requests().at(count - 1);
    }
};

TEST_F(ZelkorStatsTest, ARecordIsPostedAloneAndStampedWhenItGoesOut)
{
    LoopbackServer server;
    // Sent before Init, this record is lost: the first request below already holds the next one.
    ZelkorStats::Send(ReviveUseStatEvent("too early"));
    InitWith(server);
    // Leaves 1 s later, and its client_timestamp is 1000 ms in: the moment of sending, not of this
    // call.
    ZelkorStats::SendLater(ReviveUseStatEvent("жизнь \"1\""), 1);
    game.Wait(1s);

    const auto request = Await(server, 1);
    EXPECT_EQ(request.method + " " + request.path, "POST /stats/event");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(WithoutUuids(request.body), ReviveRecord(R"(\u0436\u0438\u0437\u043d\u044c \"1\")", 1000));
}

TEST_F(ZelkorStatsTest, ABatchGoesWhenItIsFullOrOldEnough)
{
    LoopbackServer server;
    Cfg::stats->batch = true;
    Cfg::stats->maxBatchSize = 2;
    InitWith(server);

    // The limit is 2, yet all three share a batch: no frame runs between these calls, and a full
    // batch is not posted from within Send.
    for (const char* type : {"a", "b", "c"})
        ZelkorStats::Send(ReviveUseStatEvent(type));
    game.Wait(1s);
    EXPECT_EQ(Await(server, 1).path, "/stats/batch");
    EXPECT_EQ(WithoutUuids(Await(server, 1).body), fmt::format(R"({{"data":[{},{},{}]}})", ReviveRecord("a", 0),
                                                               ReviveRecord("b", 0), ReviveRecord("c", 0)));

    // Had the first of these gone early, the second would be in a batch of its own.
    Cfg::stats->maxBatchSize = 10;
    ZelkorStats::Send(ReviveUseStatEvent("d"));
    // d is sent at 1000 ms and e at 10500 ms. At 11000 ms d is 10 s old, and the batch leaves with
    // both, although it is far below the limit of 10.
    game.Wait(9500ms);
    ZelkorStats::Send(ReviveUseStatEvent("e"));
    game.Wait(500ms);
    EXPECT_EQ(WithoutUuids(Await(server, 2).body),
              fmt::format(R"({{"data":[{},{}]}})", ReviveRecord("d", 1000), ReviveRecord("e", 10'500)));
}

TEST_F(ZelkorStatsTest, AFailedPostIsNotRepeatedAndIsLoggedOnlyInDebugMode)
{
    Deployment::current.statisticsServer = "https://deployment.test";
    Cfg::stats->url = "https://document.test";
    ZelkorStats::Init();
    for (const bool debug : {false, true}) {
        Profile::settings.data->debug = debug;
        ZelkorStats::Send(VisitStatEvent());
        game.Wait(15s);
        EXPECT_EQ(host.HasLogged("[Stat] Sending error "), debug);
    }
    // One request for each of the two rounds, so nothing was sent again in the 15 s after a
    // failure. The address below shows that the document's wins over the deployment's.
    ASSERT_EQ(host.web.requests.size(), 2u);
    EXPECT_EQ(host.web.requests[0].url, "https://document.test/event");
}

// Or against a server that takes connections and never answers, each batch would hold a socket for as long as the game
// runs.
TEST_F(ZelkorStatsTest, APostThatIsNeverAnsweredIsGivenUp)
{
    Deployment::current.statisticsServer = "https://deployment.test";
    host.web.NeverAnswer("deployment.test");
    Profile::settings.data->debug = true;
    ZelkorStats::Init();
    ZelkorStats::Send(VisitStatEvent());
    game.Wait(1min);
    EXPECT_TRUE(host.HasLogged("[Stat] Sending error Timeout was reached"));
}

TEST_F(ZelkorStatsTest, NothingGoesOutOrPilesUpWhileDisabledOrWithoutAnAddress)
{
    Cfg::stats->batch = true;
    Cfg::stats->enabled = false;
    Cfg::stats->url = "https://document.test";
    ZelkorStats::Init();
    ZelkorStats::Send(VisitStatEvent());

    Cfg::stats->enabled = true;
    Cfg::stats->url = "";
    ZelkorStats::Init();
    ZelkorStats::Send(VisitStatEvent());

    // The address is filled in only now: a record kept from either of the sends above would go out
    // during these 15 s.
    Cfg::stats->url = "https://document.test";
    game.Wait(15s);
    EXPECT_TRUE(host.web.requests.empty());
}

TEST_F(ZelkorStatsTest, DebugModeCanShowEachRecord)
{
    Template::Find("UI/Logs")->Instantiate(Scene::Root());
    ZelkorStats::Init();
    const auto popupOf = [&](const ZelkorStatEvent& record) {
        ZelkorStats::Send(record);
        const Node* item = game.Find("DebugLoggerItem");
        return item ? item->Get<DebugLoggerItem>().label->Text() : "none";
    };

    ZelkorStats::SetShowWarnings(true);
    EXPECT_EQ(Preferences::Get().GetInt("statWarnings"), 1);
    // The switch alone is not enough; pop-ups need debug mode as well.
    EXPECT_EQ(popupOf(VisitStatEvent()), "none");
    Profile::settings.data->debug = true;
    EXPECT_EQ(popupOf(AbTestStartStatEvent("ads", 2)), "ab_test_start/name:ads/group:2");
    ZelkorStats::addCommonFieldsToWarning = true;
    EXPECT_THAT(popupOf(ReviveUseStatEvent("ad")), HasSubstr("/is_debug:True/event_name:revive_use/type:ad"));
}

TEST_F(ZelkorStatsTest, EachRecordAddsItsOwnFieldsInOrder)
{
    // Fills a package directly, without Send, so the event's name is set by hand. The text is cut
    // after "event_name:", which is 11 characters long once the quotes are gone, so the common
    // fields ahead of it fall away and the closing brace stays.
    const auto own = [](const ZelkorStatEvent& record) {
        record.eventName = record.GetName();
        PackageReceiver package;
        record.Fill(package);
        std::string json = package.GetString();
        std::erase(json, '"');
        return json.substr(json.find("event_name:") + 11);
    };
    const std::string device = "os:" + VisitStatEvent().os +
                               ",cpu_count:4,cpu_clock:2400,ram_size:8192,gpu_size:1024,screen_width:1080,"
                               "screen_height:1920}";

    EXPECT_EQ(own(VisitStatEvent()), "visit," + device);
    EXPECT_EQ(own(ApplicationPauseStatEvent(true)), "application_pause,is_pause:true," + device);
    EXPECT_EQ(own(IdSessionIncreaseStatEvent()), "id_session_increase}");
    EXPECT_EQ(own(ReviveWindowShowStatEvent()), "revive_window_show}");
    EXPECT_EQ(own(AbTestGoingStatEvent("ads", 1, DateTime::FromUnixMilliseconds(1234))),
              "ab_test_going,name:ads,group:1,start_date:1234}");
    EXPECT_EQ(own(LevelOpenStatEvent()), "level_open,level_type:,open_count:0,retry_count:0,level_name:}");
    EXPECT_EQ(own(LevelExitStatEvent()),
              "level_exit,level_type:,level_name:,revive_count:0,spend_bucks:0,spend_lightning:0,spend_warehouse:0,"
              "spend_rotator:0,progress:0,level_time:0,moves_count:0,status:,type:,result:false,open_count:0,"
              "retry_count:0}");
    EXPECT_EQ(own(AdRevenueStatEvent()),
              "ad_revenue,format_type:,placement:,source:,waterfall_info:,network_name:,network_placement:,"
              "ad_unit_id:,creative_id:,cost_usd:0,precision:}");

    // The lambda above strips quotes, so they are checked here. 1 << 40 does not fit into 32 bits,
    // and 0.1f must not come out as 0.10000000149011612, its value when widened to a double.
    PackageReceiver wide;
    wide.Add("a", std::int64_t{1} << 40);
    wide.Add("b", 0.1f);
    wide.Add("c", 2.5);
    EXPECT_EQ(wide.GetString(), R"({"a":"1099511627776","b":"0.1","c":"2.5"})");
}

} // namespace
} // namespace zelkor
