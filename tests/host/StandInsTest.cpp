/*
 * Checks the local replacements for online services: remote values with a cache on disk, event
 * journals, an installation token and a store rating. The tests share one data folder and judge
 * mostly by what is left in its files, in the host's log and in the requests that a loopback
 * server received. Several build a second object over the same folder, which shows what outlives
 * the first. The test clock decides how old a cached answer is, so the clock jumps and the fetches
 * must stay in their order.
 */
#include "host/services/StandIns.h"

#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "host/services/HttpRemoteConfig.h"
#include "services/ads/AppRating.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zelkor {
namespace {

class StandInsTest : public GameTest {
protected:
    // Returns only after the callback has run, which the callback needs, since it writes to a
    // local variable by reference. The end may come within Fetch itself, and then the wait is over
    // at once.
    void Refresh(RemoteConfig& config, TimeSpan cacheExpiration)
    {
        bool hasEnded = false;
        config.Fetch(cacheExpiration, {WholeRun(), [&] { hasEnded = true; }});
        game.AwaitOutside([&] { return hasEnded; });
    }

    const std::filesystem::path folder = host.device.DataFolder();
};

TEST_F(StandInsTest, RemoteValuesWaitForActivationAndAreCached)
{
    host.UseRealWeb();
    LoopbackServer server;
    // The value of main is itself JSON inside a string, so reading the answer strips one level of
    // escapes and leaves {"version":2}.
    server.Answer("/config", R"({"room":"7","main":"{\"version\":2}"})");
    HttpRemoteConfig first(server.Url("/config"), folder);
    Refresh(first, 12h);
    // The fetch has ended, but its values stay out of sight until Activate.
    EXPECT_EQ(first.GetString("room"), "");
    ASSERT_TRUE(first.HasFetchInfo());
    first.Activate({});
    EXPECT_EQ(first.GetString("main"), R"({"version":2})");

    server.Answer("/config", R"({"room":"8"})");
    HttpRemoteConfig second(server.Url("/config"), folder);
    // This object has fetched nothing yet, so the 7 can only come from the cache in the folder.
    EXPECT_EQ(second.GetString("room"), "7");
    game.JumpClock(11h);
    Refresh(second, 12h);
    // At 11 hours the answer is younger than the 12 allowed, so the count stays at the first
    // request.
    EXPECT_EQ(server.Requests().size(), 1u);

    // 11h + 1h reaches the limit exactly, and that already counts as expired: the second request
    // goes out.
    game.JumpClock(1h);
    Refresh(second, 12h);
    second.Activate({});
    // The new answer has no main, and the old one must not shine through: "8" + "" is "8".
    // Activation replaces the whole set instead of merging.
    EXPECT_EQ(second.GetString("room") + second.GetString("main"), "8");
    // An expiration of zero asks again at once, which makes three requests. Then the clock goes
    // back a day, so the last fetch lies in the future; that must not pass for fresh, and the
    // fourth follows.
    Refresh(second, 0s);
    game.JumpClock(-24h);
    Refresh(second, 12h);
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(StandInsTest, ABadAnswerKeepsTheLastGoodOne)
{
    host.UseRealWeb();
    LoopbackServer server;
    server.Answer("/config", R"({"room":"7"})");
    HttpRemoteConfig config(server.Url("/config"), folder);
    Refresh(config, 0s);

    // Four ways to fail: a bad status with a readable body, a body that is not JSON, JSON that is
    // not an object, and a value that is not a string. The good answer is still waiting for
    // activation when the first of them arrives.
    const std::pair<const char*, int> answers[] = {{"{}", 500}, {"<html>", 200}, {"null", 200}, {R"({"room":8})", 200}};
    for (const auto& [body, status] : answers) {
        server.Answer("/config", body, status);
        Refresh(config, 0s);
        config.Activate({});
        EXPECT_EQ(config.GetString("room"), "7") << body;
    }
    EXPECT_EQ(HttpRemoteConfig(server.Url("/config"), folder).GetString("room"), "7");
    // The cache belongs to the address it came from, so another address starts with no values.
    EXPECT_EQ(HttpRemoteConfig(server.Url("/other"), folder).GetString("room"), "");
}

TEST_F(StandInsTest, WithNoAddressAndADamagedCacheThereAreNoValuesAndNoRequest)
{
    files::Replace(folder / "remote-config.json", "{ broken");
    HttpRemoteConfig config("", folder);
    Refresh(config, 0s);
    EXPECT_FALSE(config.HasFetchInfo());
    // No frame has passed, so the fetch reported its end without waiting for anything.
    EXPECT_EQ(game.FrameCount(), 0);
    EXPECT_TRUE(host.web.requests.empty());
}

TEST_F(StandInsTest, EventsAreJsonLinesInFilesOfBoundedSize)
{
    JournalAnalytics().LogEvent("win", {{"name", "a \"b\"\n"}, {"level", 3}, {"value", 0.5}});
    // Inside the raw string \n is two characters, the escape within the JSON; the ordinary literal
    // after it holds the real line end.
    EXPECT_EQ(files::Read(folder / "analytics.jsonl"),
              R"({"time":"2025-03-12T12:00:00Z","event":"win","parameters":{"name":"a \"b\"\n","level":3,"value":0.5}})"
              "\n");

    // A line with a two-digit count takes 73 bytes, so four fit into 300 and a fifth does not.
    // Fifty lines turn the file over many times, and the newest line must still be in the current
    // file.
    const EventJournal journal(folder / "small", 300);
    for (int count = 1; count <= 50; ++count)
        journal.Write("tick", {{"count", count}});
    EXPECT_LE(std::filesystem::file_size(folder / "small"), 300u);
    EXPECT_LE(std::filesystem::file_size(folder / "small.1"), 300u);
    EXPECT_THAT(files::Read(folder / "small").value(), testing::EndsWith("\"count\":50}}\n"));
}

TEST_F(StandInsTest, APipePlantedAsAJournalNeitherHoldsTheGameNorTakesItsEvents)
{
    using namespace std::chrono_literals;
    // A pipe without a reader would block a plain open for writing, one with a reader would
    // swallow the events, and one at small.1 stands where the full journal is moved to.
    const struct {
        const char* pipe;
        bool hasReader;
    } plantings[] = {{"small", false}, {"small", true}, {"small.1", false}};
    for (const auto& planting : plantings) {
        SCOPED_TRACE(fmt::format("{}{}", planting.pipe, planting.hasReader ? " with a reader" : ""));
        std::filesystem::remove(folder / "small");
        std::filesystem::remove(folder / "small.1");
        const auto pipe = folder / planting.pipe;
        ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
        // O_NONBLOCK lets the reading end open at once, although nobody has the pipe open for
        // writing yet.
        const int reader = planting.hasReader ? open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;

        // Runs on a thread of its own so that a blocked open can be noticed. A line takes 72
        // bytes, so with a limit of 100 each further line needs a new file, and three lines reach
        // small.1 as well.
        auto writes = std::async(std::launch::async, [&] {
            const EventJournal journal(folder / "small", 100);
            for (int count = 1; count <= 3; ++count)
                journal.Write("tick", {{"count", count}});
        });
        // A generous watchdog. Should the journal wait for a reader after all, one comes so that the test can end.
        if (writes.wait_for(60s) == std::future_status::timeout) {
            ADD_FAILURE() << "the journal waits for a reader";
            const int rescuer = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            writes.wait();
            close(rescuer);
        }
        if (reader >= 0) {
            char byte = 0;
            // 0 means no writer and -1 an empty pipe; a 1 would mean that an event went into it.
            EXPECT_LE(read(reader, &byte, 1), 0);
            close(reader);
        }
        EXPECT_FALSE(std::filesystem::is_fifo(folder / "small.1"));
    }
}

TEST_F(StandInsTest, AJournalThatCannotBeOpenedSaysWhyOnce)
{
    const auto journal = folder / "small";
    std::filesystem::create_directory(folder / "outside");
    // Both links lead to this empty file. If it gains a byte, the journal has written through a
    // link.
    files::Replace(folder / "outside/kept", "");
    const struct {
        const char* name;
        std::function<void()> plant;
        const char* reason;
    } plantings[] = {
        {"a link", [&] { std::filesystem::create_symlink(folder / "outside/kept", journal); }, "it is a link"},
        {"a hard link", [&] { std::filesystem::create_hard_link(folder / "outside/kept", journal); },
         "it has another name too"},
        {"a folder", [&] { std::filesystem::create_directory(journal); }, "Is a directory"},
    };
    for (const auto& planting : plantings) {
        SCOPED_TRACE(planting.name);
        // Removes the link itself and not the file it leads to, and the folder can go because it
        // is empty.
        std::filesystem::remove(journal);
        planting.plant();
        host.log.clear();

        const EventJournal events(journal, 100);
        events.Write("tick", {{"count", 1}});
        events.Write("tick", {{"count", 2}});
        const auto saysWhy = [&](const LogEntry& entry) {
            return entry.type == LogType::Warning &&
                   entry.text == fmt::format("Events are not kept in {}: {}", journal.c_str(), planting.reason);
        };
        EXPECT_EQ(std::ranges::count_if(host.log, saysWhy), 1);
        EXPECT_EQ(files::Read(folder / "outside/kept"), "");
    }
}

TEST_F(StandInsTest, OnlyTheOwnerReadsAJournalForItNamesTheDevice)
{
    const auto rights = [](const std::filesystem::path& path) {
        struct stat facts {};
        return stat(path.c_str(), &facts) == 0 ? fmt::format("{:o}", facts.st_mode & 07777) : "absent";
    };
    // What an earlier version left, readable by all.
    files::Replace(folder / "attribution.jsonl", "");
    // Sets the rights explicitly, since those of a new file depend on the process's mask. The
    // journal has to narrow 644 to 600 on a file that it did not create.
    chmod((folder / "attribution.jsonl").c_str(), 0644);

    // With a mask of 0 nothing is taken off the rights asked for, so 600 must come from the
    // journal itself. The mask belongs to the whole process and is put back below.
    const mode_t mask = umask(0);
    JournalAnalytics().SetUserId("device-7");
    JournalAttribution().LogEvent("level_complete", {{"level", 12}});
    const EventJournal journal(folder / "small", 100);
    for (int count = 1; count <= 3; ++count)
        journal.Write("tick", {{"count", count}});
    umask(mask);

    for (const char* name : {"analytics.jsonl", "attribution.jsonl", "small", "small.1"})
        EXPECT_EQ(rights(folder / name), "600") << name;
}

/// Lets no file grow past a size while it lives, and turns the signal that says so into a failing write, as the game's
/// host does.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because by default it ends the process. A
    // write past the limit then fails with EFBIG.
    explicit FileSizeLimit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit changes. Lowering the hard one could not be undone without
        // privileges, and the destructor has to raise it again.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undoes the constructor in reverse: the limit goes first, while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*handler)(int);
};

TEST_F(StandInsTest, AJournalWithNoRoomSaysWhyOnceKeepsWholeLinesAndSaysWhenItIsWrittenAgain)
{
    const auto path = folder / "small";
    const EventJournal journal(path, 1000);
    journal.Write("tick", {{"count", 1}});
    const std::string first = files::Read(path).value();
    {
        // Room for part of the next line only.
        const FileSizeLimit full(first.size() + 10);
        for (int count = 2; count <= 4; ++count)
            journal.Write("tick", {{"count", count}});
    }
    EXPECT_EQ(files::Read(path), first);
    journal.Write("tick", {{"count", 5}});
    journal.Write("tick", {{"count", 6}});
    EXPECT_THAT(files::Read(path).value(), testing::EndsWith("\"count\":6}}\n"));
    EXPECT_EQ(std::ranges::count(files::Read(path).value(), '\n'), 3);

    const auto says = [&](LogType type, const std::string& text) {
        return std::ranges::count_if(host.log,
                                     [&](const LogEntry& entry) { return entry.type == type && entry.text == text; });
    };
    EXPECT_EQ(says(LogType::Warning, fmt::format("Events are not kept in {}: File too large", path.c_str())), 1);
    EXPECT_EQ(says(LogType::Message, fmt::format("Events are kept in {} again", path.c_str())), 1);
}

TEST_F(StandInsTest, AttributionHasAJournalOfItsOwnAndKeepsNoKey)
{
    JournalAttribution attribution;
    attribution.Start({.key = "key-5e1f", .secret = "secret-77aa", .trackingAuthorizationWait = 5s});
    attribution.LogEvent("level_complete", {{"level", 12}});
    attribution.ReportAdRevenue({"house", "USD", 0.25, "house", "rewarded", "wheel"});
    EXPECT_EQ(
        files::Read(folder / "attribution.jsonl"),
        R"({"time":"2025-03-12T12:00:00Z","event":"level_complete","parameters":{"level":12}})"
        "\n"
        R"({"time":"2025-03-12T12:00:00Z","event":"ad_revenue","parameters":{"ad_platform":"house","currency":"USD",)"
        R"("revenue":0.25,"network_name":"house","ad_type":"rewarded","ad_unit_id":"wheel"}})"
        "\n");
    using testing::HasSubstr;
    // Searches every file under the folder and not just the journal, since the key or the secret
    // could have been stored elsewhere.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) {
            EXPECT_THAT(files::Read(file).value(), testing::Not(testing::AnyOf(HasSubstr("5e1f"), HasSubstr("77aa"))))
                << file;
        }
    }
}

TEST_F(StandInsTest, TheInstallationKeepsItsToken)
{
    std::vector<std::string> tokens;
    const auto keep = [&](const std::optional<std::string>& token) { tokens.push_back(token.value()); };
    // Two separate objects ask, so equal tokens must come from what the first left in the folder.
    LocalPushMessages().RequestInstallationToken({WholeRun(), keep});
    LocalPushMessages().RequestInstallationToken({WholeRun(), keep});
    EXPECT_EQ(tokens.at(0).size(), 32u);
    EXPECT_EQ(tokens.at(0), tokens.at(1));
}

TEST_F(StandInsTest, ATokenThatCannotBeReadIsAnErrorAndIsNotReplaced)
{
    // A folder in place of the token file makes reading fail, and its content would show if it
    // were cleared away to make room for a new token.
    std::filesystem::create_directories(folder / "installation-token" / "inside");
    EXPECT_THAT([] { LocalPushMessages(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("installation-token: Is a directory")));
    EXPECT_TRUE(std::filesystem::exists(folder / "installation-token" / "inside"));
}

TEST_F(StandInsTest, WithNoStoreReviewARatingOpensTheStorePage)
{
    Deployment::current.storeSite = "https://store.example";
    Deployment::current.storePackageId = "zelkor";
    const NoStoreReview review;
    auto& rating = Scene::Root().AddChild().Add<AppRating>();
    game.Frame();
    // A frame with the component in the scene opens nothing; only the explicit call below does.
    EXPECT_TRUE(host.device.openedUrls.empty());
    rating.RateAndReview();
    EXPECT_EQ(host.device.openedUrls, std::vector<std::string>{"https://store.example/store/apps/details?id=zelkor"});
}

} // namespace
} // namespace zelkor
