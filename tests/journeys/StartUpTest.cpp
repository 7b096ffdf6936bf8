/*
 * Follows a launch from its first moment to the main menu and checks how long it waits for the
 * remote documents, the ad layer and the player's country, and what each brings when it is early,
 * late, broken or silent. A test first sets up the host's answers and only then begins the start,
 * because the launch asks for them as it goes. Times are measured on the host's clock from the
 * launch, so waiting done inside a test counts towards the expected total. Other tests cover
 * stored settings, push tokens and a launch that fails.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/startup/RemoteConfigManager.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/platform/Deployment.h"
#include "engine/text/Label.h"
#include "host/services/HttpRemoteConfig.h"
#include "scheme/config/features/PiggyData.h"
#include "services/ads/AdMediation.h"
#include "services/stats/ZelkorStats.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/lang/Lang.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tests recognise this document by its minLevel of 777, which must differ from the value that
// ships with the build.
constexpr char kRemotePiggy[] = R"({"minLevel":777,"bucksPerLevel":1,"maxBucks":9,"buyFromBucks":5,"version":99})";

class StartUpTest : public GameTest {
protected:
    StartUpTest()
    {
        // With a stored profile the launch leads to the main menu, where ExpectMenuAfter looks; a
        // new player would land in the tutorial.
        SeedProfile({.level = 3});
        Deployment::current.apiServer = "https://api.test/";
        host.web.Answer("geo/country", R"({"status":200,"data":{"country":"de"}})");
    }

    /// The game is still loading a moment before so long after its launch, and in the menu a few frames after.
    void ExpectMenuAfter(TimeSpan wait)
    {
        // Waits only for what is left of the span: after a test has waited 3 s, a span of 3020 ms
        // adds 20 ms. Both the loading screen before and the menu after are checked, so a menu
        // that comes too early fails as well.
        game.Wait(launched + wait - host.clock.now);
        EXPECT_TRUE(game.Sees("PreloaderPanel/loading"));
        EXPECT_FALSE(Application::isStarted);
        game.Frames(12);
        EXPECT_TRUE(game.Sees("MainMenuPanel"));
        EXPECT_FALSE(game.Sees("PreloaderPanel"));
    }

    // Set while the fixture is built, before a test begins its start.
    DateTime launched = host.clock.now;
};

TEST_F(StartUpTest, RemoteValuesThatComeInTimeAreUsedAfterTheShortestWait)
{
    host.remoteConfig.onServer["piggy"] = kRemotePiggy;
    game.BeginStart();
    ExpectMenuAfter(1s);
    EXPECT_EQ(Cfg::piggy->minLevel, 777);
    // An ordinary profile fetches once, with 12 hours; the debug profile in a later test uses
    // zero.
    EXPECT_THAT(host.remoteConfig.fetches, ElementsAre(12h));
    EXPECT_EQ(host.analytics.userId, host.device.facts.deviceId);
}

TEST_F(StartUpTest, ASlowFetchIsWaitedFor)
{
    host.remoteConfig.onServer["piggy"] = kRemotePiggy;
    host.remoteConfig.holdsFetch = true;
    game.BeginStart().Wait(3s);
    // The fetch ends at 3 s and the menu follows within frames, so it is the answer that ends the
    // wait and not the limit of 5 s.
    host.remoteConfig.FinishFetch();
    ExpectMenuAfter(3020ms);
    EXPECT_EQ(Cfg::piggy->minLevel, 777);
}

TEST_F(StartUpTest, ALateFetchIsGivenUpAndChangesNoDocument)
{
    host.remoteConfig.onServer["piggy"] = kRemotePiggy;
    host.remoteConfig.holdsFetch = true;
    game.BeginStart();
    ExpectMenuAfter(5s);
    // The answer arrives when the menu is already open; the second that follows gives a late
    // change time to show itself.
    host.remoteConfig.FinishFetch();
    game.Wait(1s);
    EXPECT_NE(Cfg::piggy->minLevel, 777);
}

TEST_F(StartUpTest, AMalformedRemoteDocumentGivesWayToTheBuilds)
{
    // The text breaks off after the colon, so it cannot be parsed. Its version of 99 must not be
    // taken over either, which the comparison with the build's own document shows.
    host.remoteConfig.onServer["piggy"] = R"({"version":99,"minLevel":)";
    game.BeginStart();
    ExpectMenuAfter(1s);
    EXPECT_EQ(Cfg::piggy->version, JsonUtils::LoadResource<PiggyData>("Configs/piggy")->version);
    ExpectError("piggy");
}

TEST_F(StartUpTest, WithoutTheRemoteServiceTheLongestWaitEndsTheGathering)
{
    // With no service there is no answer to wait for and no fetch is made, yet the menu comes only
    // after the same 5 s as with a late fetch.
    host.remoteConfig.isAvailable = false;
    game.BeginStart();
    ExpectMenuAfter(5s);
    EXPECT_TRUE(host.remoteConfig.fetches.empty());
}

TEST_F(StartUpTest, TheShortestWaitCountsFromTheAdLayersAnswer)
{
    // The ad layer answers at 2 s and the shortest wait of 1 s runs from there, which makes 3 s;
    // the other 20 ms leave room for a few frames.
    host.ads.answersInit = false;
    game.BeginStart().Wait(2s);
    host.ads.BecomeReady();
    ExpectMenuAfter(3020ms);
}

TEST_F(StartUpTest, OverHttpTheMenuComesWhateverTheServerDoes)
{
    // The fixture's address is meant for the fake web, and these launches use the real one.
    Deployment::current.apiServer.clear();
    // Makes one launch in a run of its own and sums it up as text. An empty address leaves the
    // remote config without a server, and no answer means a server that takes the request and
    // stays silent.
    const auto launch = [&](const char* address, std::optional<std::string> answer, TimeSpan menuAfter) {
        return EarlierRun([&] {
            host.UseRealWeb();
            LoopbackServer server;
            if (answer)
                server.Answer("/config", *answer);
            else
                server.NeverAnswer("/config");
            const HttpRemoteConfig remote(*address ? server.Url(address) : "", host.device.DataFolder());

            // Taken again right before the start, so that setting up the server does not count as
            // waiting.
            launched = host.clock.now;
            // Frames of no length, so that the game's clock waits for the sockets.
            game.BeginStart().AwaitOutside(
                [&] { return answer ? RemoteConfigManager::isReady : !server.Requests().empty(); });
            // The sockets have done their part by now, so from here the game's clock alone decides
            // when the menu comes.
            ExpectMenuAfter(menuAfter);
            return fmt::format("piggy from level {}, asked {}", Cfg::piggy->minLevel, server.Requests().size());
        });
    };
    // The document travels as a JSON string inside a JSON object, so it is quoted once more. The
    // doubled braces are how fmt writes single ones.
    const std::string good = fmt::format(R"({{"piggy":{}}})", JsonUtils::GetJsonString(std::string(kRemotePiggy)));
    const std::string asBuilt =
        fmt::format("piggy from level {}", JsonUtils::LoadResource<PiggyData>("Configs/piggy")->minLevel);

    // Four launches: with no address nothing is asked, a page that is not JSON ends the wait as
    // soon as it arrives, silence costs the full 5 s, and only the good answer changes the
    // document.
    EXPECT_EQ(launch("", good, 1s), asBuilt + ", asked 0");
    EXPECT_EQ(launch("/config", "<html>", 1s), asBuilt + ", asked 1");
    EXPECT_EQ(launch("/config", std::nullopt, 5s), asBuilt + ", asked 1");
    EXPECT_EQ(launch("/config", good, 1s), "piggy from level 777, asked 1");
}

TEST_F(StartUpTest, ASilentAdLayerIsGivenUpAndStillLearnsTheSettingsIfItAnswersLater)
{
    // Stored before the start, because the launch reads the settings from there.
    JsonUtils::SavePref("settings", ProfileSettingsData{.sound = false, .music = false, .adsDisabled = true});
    host.ads.answersInit = false;
    game.BeginStart();
    ExpectMenuAfter(6s);

    // The menu is already open, given up on after 6 s. The late answer must still pass on the
    // muted sound and the disabled ads, and must not set off a second fetch.
    host.ads.BecomeReady();
    game.Wait(1s);
    EXPECT_TRUE(host.ads.isMuted);
    EXPECT_TRUE(AdMediation::isDisabled);
    EXPECT_FALSE(host.ads.IsBannerShown());
    EXPECT_EQ(host.remoteConfig.fetches.size(), 1u);
}

TEST_F(StartUpTest, TheCountryIsAskedForUntilItIsKnown)
{
    const auto launch = [&](const char* answer) {
        return EarlierRun([&] {
            host.web.Answer("geo/country", answer);
            game.BeginStart({.language = "ru"}).Wait(1300ms);
            EXPECT_TRUE(Application::isStarted);
            host.TakeErrors("Error response from server");
            for (const WebRequest& request : host.web.requests) {
                const WebFields headers = {
                    {"X-App-Version", "1.0.0"}, {"X-App-Language", "ru"}, {"X-App-Platform", "linux"}};
                EXPECT_THAT(request.headers, testing::IsSupersetOf(headers));
            }
            // Both numbers matter: the request is made once in a launch that lacks the country,
            // and what was learnt is kept for the launches after it.
            return fmt::format("asked {}, has {}", host.web.requests.size(), Profile::settings.data->country);
        });
    };
    EXPECT_EQ(launch(R"({"status":200})"), "asked 1, has ");
    EXPECT_EQ(launch(R"({"status":500})"), "asked 1, has ");
    EXPECT_EQ(launch(R"({"status":200,"data":{"country":"pt"}})"), "asked 1, has pt");
    // The server would now say "fr", but a known country is not asked for again, so "pt" stays.
    EXPECT_EQ(launch(R"({"status":200,"data":{"country":"fr"}})"), "asked 0, has pt");
}

TEST_F(StartUpTest, ACountryThatComesAfterTheMenuIsStillKept)
{
    // An empty optional leaves the request without an answer for now. From 8 s after the launch
    // the country is given, well after the menu, which comes at 5 s; the further 4 s lead past
    // that moment.
    host.web.AnswerWith("geo/country", [&](const WebRequest&) -> std::optional<WebResponse> {
        if (host.clock.now - launched < 8s)
            return std::nullopt;
        return WebResponse{200, R"({"status":200,"data":{"country":"pt"}})"};
    });
    game.BeginStart();
    ExpectMenuAfter(5s);
    game.Wait(4s);
    EXPECT_EQ(Profile::settings.data->country, "pt");
}

TEST_F(StartUpTest, TheStoredSettingsTakeEffectAndTheLaunchIsReportedOnce)
{
    JsonUtils::SavePref("settings", ProfileSettingsData{.haptics = false, .language = "ru", .debug = true});
    std::vector<std::string> records;
    // Subscribed before the launch, since the records in question are sent during it.
    ZelkorStats::Add({WholeRun(), [&](const ZelkorStatEvent& record) {
                          records.push_back(fmt::format("{} {}", record.GetName(), record.sessionId));
                      }});
    Application::LaunchGame();
    game.WaitUntil([] { return Application::isStarted; });

    EXPECT_THAT(records, ElementsAre("id_session_increase 1", "visit 1"));
    EXPECT_EQ(Lang::GetCode(), "ru");
    EXPECT_THAT(host.remoteConfig.fetches, ElementsAre(0s));
    // The stored settings switch haptics off, so this call must leave no trace on the host.
    Haptics::Play(Haptic::Light);
    EXPECT_TRUE(host.haptics.played.empty());

    Log::Message("chatter");
    Log::Error("trouble");
    EXPECT_FALSE(host.HasLogged("chatter"));
    ExpectError("trouble");
    game.Frame().Tap("DebugLoggerItem");
    EXPECT_THAT(host.device.clipboard, testing::StartsWith("trouble"));
}

TEST_F(StartUpTest, TheLatestPushTokenIsKeptAndNeverLogged)
{
    game.StartWith({.debug = true});
    EXPECT_EQ(Profile::settings.data->pushToken, "installation-token");
    host.push.deliverToken("registration-1234");
    host.push.deliverMessage("the studio");
    game.Pause();
    EXPECT_THAT(host.FlushedString("settings").value(), HasSubstr("registration-1234"));
    EXPECT_FALSE(host.HasLogged("registration-1234") || host.HasLogged("installation-token"));
    // The message text does reach the log, which shows that the log is working and that the
    // absence of both tokens above means something.
    EXPECT_TRUE(host.HasLogged("the studio"));
}

TEST_F(StartUpTest, AStepThatFailsSaysWhyAndLeavesTheSavesAlone)
{
    const TemporaryFolder build;
    // The test breaks a copy of the build's data, so the real files stay whole for the tests that
    // follow. The root has to be switched before the start, which reads from it.
    std::filesystem::copy(Resources::Locate("deployment.json").parent_path(), build.Path(),
                          std::filesystem::copy_options::recursive);
    files::Replace(build.Path() / "Configs/main.json", "{ broken");
    Resources::SetRoot(build.Path());
    // Kept to compare with the text after the close: a launch that failed half way must not write
    // its unfinished profile over the player's progress.
    const auto saved = Preferences::Get().GetString("adventure");

    // Ten seconds are longer than the longest wait in the tests above, so a game that has not
    // started by then has stopped and is not merely slow.
    game.BeginStart().Wait(10s).Close();
    ExpectError("Configs/main");
    EXPECT_FALSE(Application::isStarted);
    EXPECT_FALSE(game.Sees("PreloaderPanel/loading"));
    EXPECT_THAT(game.Text("failure/failureReason"), HasSubstr("Configs/main"));
    EXPECT_EQ(host.FlushedString("adventure"), saved);
}

TEST_F(StartUpTest, TheFirstLanguageIsChosenOnceTheCountryIsKnown)
{
    // The device says "pt" and the country is BR, and the result is "br". Choosing from the device
    // alone, before the country's answer, could not give that.
    host.device.facts.language = "pt";
    host.web.Answer("geo/country", R"({"status":200,"data":{"country":"BR"}})");
    game.Start();
    EXPECT_EQ(Profile::settings.data->language, "br");
}

} // namespace
} // namespace zelkor
