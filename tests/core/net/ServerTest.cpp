/*
 * Checks requests from sending to handler: success codes, envelopes, retries, timeouts, masked
 * logs and reachability. Ask sends the current request with three handlers that write into
 * outcome, and the tests then compare that text. Most timing tests use the fake web and clock,
 * while those that call UseLoopback talk to a real local server and have to wait for it.
 */
#include <thread>

#include "core/net/GeoInfoRequest.h"
#include "core/net/InternetChecker.h"
#include "core/time/Ticker.h"
#include "scheme/RecordForms.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zelkor {
namespace {

// The fields stand in the order the serialiser writes them, since one test expects this exact text
// back.
constexpr const char* kCountry = R"({"data":{"country":"PT"},"status":200,"version":"1","timestamp":5000})";

// Puts secrets in the query, the form and the JSON, next to harmless values that must stay
// readable in the log. It inherits the response type, so Ask and its handlers work unchanged.
struct Login : GeoInfoRequest {
    explicit Login(HttpMethod method) : method(method) {}
    HttpMethod Method() const override { return method; }
    std::string Url() const override { return "login?api_key=hush&v=1"; }
    // The ampersand inside the token must be escaped when sent, and must not end the masking early
    // in the log.
    void PreparePost(WebFields& form) const override { form = {{"Token", "hush&hush"}, {"name", "A B"}}; }
    // The escaped quote must not end the masked string early, and apiKey tries a number after a
    // spaced colon. The value "key" is no secret and stays.
    std::string PrepareJson() const override { return R"({"pushToken": "\"hush","name":"key","apiKey" : 4242})"; }

    HttpMethod method;
};

// Deriving from Object lets the fixture own its handlers. It starts on the fake web; UseLoopback
// moves both the transport and the base address to the local server.
struct ServerTest : GameTest, Object {
    ServerTest()
    {
        Server::SetDefault(server);
        server->baseUrl = "http://api.test/";
    }

    void UseLoopback()
    {
        host.UseRealWeb();
        server->baseUrl = loopback.Url();
    }

    void Ask(unsigned retries = 0, bool waitForInternet = false, unsigned timeout = 30)
    {
        // Handlers append rather than assign, so a second call or a wrong extra handler would show
        // in the text.
        request->Process({this, [this](const GeoInfoResponse& response) { outcome += *response.data->country; }},
                         {this, [this] { outcome += "failed"; }}, {this, [this] { outcome += "refused"; }}, retries,
                         waitForInternet, timeout);
        // The sent request has to live on without the fixture. A test that prepares the next one
        // must do so after this call, as it is replaced here.
        request = std::make_shared<GeoInfoRequest>();
    }

    std::string Outcome()
    {
        game.AwaitOutside([this] { return !outcome.empty(); });
        // Emptied on reading, so the next wait is for a new outcome.
        return std::exchange(outcome, {});
    }

    /// For a real server, whose answers come in their own time while the clock moves on.
    void PassTime(TimeSpan span)
    {
        for (; span > 0s; span -= 1s) {
            // A short real pause for each second of fake time lets the server's answer arrive
            // before the clock runs far ahead.
            std::this_thread::sleep_for(1ms);
            game.Wait(1s);
        }
    }

    std::string OutcomeWhilePassingTime()
    {
        // Gives up after 600 fake seconds and returns an empty text, so a lost answer fails the
        // test instead of hanging it.
        for (int second = 0; outcome.empty() && second < 600; ++second)
            PassTime(1s);
        return std::exchange(outcome, {});
    }

    LoopbackServer loopback;
    std::shared_ptr<Server> server = std::make_shared<Server>();
    std::shared_ptr<GeoInfoRequest> request = std::make_shared<GeoInfoRequest>();
    std::string outcome;
};

TEST_F(ServerTest, AnAnswerReachesItsHandlerAndSetsTheServerClock)
{
    UseLoopback();
    loopback.Answer("/geo/country", kCountry);
    server->headersFactory = {this, [](WebRequest& web) { web.headers.emplace_back("X-App-Language", "pt"); }};
    Ask();
    EXPECT_EQ(Outcome(), "PT");
    EXPECT_EQ(loopback.Requests().at(0).headers.at("X-App-Language"), "pt");
    // The envelope's 5000 is in milliseconds, the server clock in seconds.
    EXPECT_EQ(server->GetTimestamp(), 5);
    EXPECT_TRUE(host.HasLogged(std::string("[Server] << geo/country: ") + kCountry));
    EXPECT_EQ(JsonUtils::GetJsonString(JsonUtils::FromJsonString<GeoInfoResponse>(kCountry)), kCountry);
}

TEST_F(ServerTest, ResponsesEndInTheirEnvelope)
{
    ExpectForms<BaseResponse>(R"({"status":0,"version":null,"timestamp":0})",
                              R"({"status":-1,"version":"","timestamp":-9223372036854775808})");
    ExpectForms<GeoInfo>(R"({"country":null})", R"({"country":""})");
    // The class's own data comes before the three envelope fields it inherits.
    ExpectForms<GeoInfoResponse>(R"({"data":null,"status":0,"version":null,"timestamp":0})", kCountry);
    ExpectForms<VersionedConfig>(R"({"version":0})", R"({"version":-7})");
}

TEST_F(ServerTest, OnlyAnAcceptedCodeHasItsBodyRead)
{
    UseLoopback();
    loopback.Answer("/geo/country", R"({"status":404,"timestamp":7000})", 500);
    // Code 500 is not accepted here, so the body goes unread and the request counts as failed.
    Ask();
    EXPECT_EQ(Outcome(), "failed");
    ExpectError("[Server] Error while sending request! Url: geo/country Error: ");

    const auto lenient = std::make_shared<Server>(*server);
    // Now 500 is accepted and the body is read: its status 404 means refused, and its timestamp
    // still sets the clock.
    lenient->SetSuccessCodes({200, 500});
    request->UseServer(lenient);
    Ask(3);
    EXPECT_EQ(Outcome(), "refused");
    EXPECT_EQ(lenient->GetTimestamp(), 7);
    ExpectError("[Server] Error response from server! Url: geo/country Error: ");
}

TEST_F(ServerTest, ABodyThatIsNoResponseIsLoggedAndReachesNoHandler)
{
    UseLoopback();
    // The first body is not JSON at all; the second is valid JSON that holds no response.
    for (const char* body : {"<html>", "null"}) {
        loopback.Answer("/geo/country", body);
        Ask();
        // No handler will run, so the wait is for the logged error; waiting on outcome would not
        // end.
        game.AwaitOutside([this] { return !host.TakeErrors().empty(); });
        EXPECT_EQ(host.log.back().type, LogType::Exception);
        EXPECT_EQ(outcome, "");
    }
}

TEST_F(ServerTest, ASilentServerTimesOut)
{
    UseLoopback();
    loopback.NeverAnswer("/geo/country");
    Ask(0, false, 1);
    EXPECT_EQ(Outcome(), "failed");
    ExpectError("Error while sending request!");
}

TEST_F(ServerTest, BodiesAreSentWholeAndLoggedWithoutTheirSecrets)
{
    UseLoopback();
    loopback.Answer("/login", kCountry);
    for (const HttpMethod method : {HttpMethod::Post, HttpMethod::PostJson}) {
        request = std::make_shared<Login>(method);
        Ask();
        EXPECT_EQ(Outcome(), "PT");
    }
    const auto sent = loopback.Requests();
    EXPECT_EQ(sent.at(0).body, "Token=hush%26hush&name=A%20B");
    EXPECT_EQ(sent.at(1).headers.at("Content-Type"), "application/json");
    // The log shows the form unescaped, unlike the body that was sent.
    EXPECT_TRUE(host.HasLogged("[Server] >> login?api_key=***&v=1 Form:Token=***&name=A B"));
    EXPECT_TRUE(host.HasLogged(R"( Json:{"pushToken": "***","name":"key","apiKey" : ***})"));
    EXPECT_FALSE(host.HasLogged("hush"));
    EXPECT_FALSE(host.HasLogged("4242"));
}

TEST_F(ServerTest, RetriesWaitLongerEachTimeUpToTenSeconds)
{
    std::vector<std::int64_t> waits;
    DateTime last = host.clock.now;
    host.web.AnswerWith("geo", [&](const WebRequest&) {
        // Records the fake seconds since the previous attempt; the first is 0 because it goes out
        // at once.
        waits.push_back((host.clock.now - std::exchange(last, host.clock.now)) / 1s);
        return WebResponse{.error = "no route"};
    });
    Ask(7);
    // Seven retries wait 2 + 4 + 6 + 8 + 10 + 10 + 10 = 50 seconds, which fits in 70.
    game.Wait(70s);
    EXPECT_EQ(waits, (std::vector<std::int64_t>{0, 2, 4, 6, 8, 10, 10, 10}));
    EXPECT_EQ(outcome, "failed");
    ExpectError("Url: geo/country Error: no route");
}

TEST_F(ServerTest, ARetryCanWaitForTheNetworkToReturn)
{
    host.device.isNetworkReachable = false;
    // The first attempt goes out even without a network; it is the retry that is held back.
    Ask(1, true);
    game.Wait(30s);
    EXPECT_EQ(host.web.requests.size(), 1u);

    host.device.isNetworkReachable = true;
    host.web.Answer("geo", kCountry);
    // Little more than a second is enough for the held retry to notice the network.
    game.Wait(1100ms);
    EXPECT_EQ(outcome, "PT");
}

TEST_F(ServerTest, ARealServerIsAskedAgainOnceTheNetworkIsBack)
{
    UseLoopback();
    // Shared rather than captured by reference, because the fixture's server outlives this test's
    // locals.
    const auto calls = std::make_shared<int>(0);
    loopback.AnswerWith("/geo/country", [calls](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{.status = ++*calls == 1 ? 503 : 200, .body = kCountry};
    });
    host.device.isNetworkReachable = false;
    Ask(1, true);
    // The first request must have arrived before time passes, or the count below would prove
    // nothing.
    game.AwaitOutside([this] { return loopback.Requests().size() == 1; });
    // Far longer than the ten-second limit on a retry's wait, so the missing second request is due
    // to the network alone.
    PassTime(60s);
    EXPECT_EQ(loopback.Requests().size(), 1u);
    EXPECT_EQ(outcome, "");

    host.device.isNetworkReachable = true;
    EXPECT_EQ(OutcomeWhilePassingTime(), "PT");
    EXPECT_EQ(loopback.Requests().size(), 2u);
}

TEST_F(ServerTest, AServerWithoutAnAddressFailsQuietly)
{
    server->baseUrl.clear();
    Ask(5);
    // The failure is not reported from inside the call but on the next frame, with no retry
    // despite the five allowed.
    EXPECT_EQ(outcome, "");
    game.Frame();
    EXPECT_EQ(outcome, "failed");
    EXPECT_TRUE(host.web.requests.empty());
}

TEST_F(ServerTest, OnlyAChangeOfReachabilityIsAnnounced)
{
    InternetChecker::Init();
    InternetChecker::onInternetChanged.Add(this,
                                           [this] { outcome += InternetChecker::lastInternetStatus ? '+' : '-'; });
    // The third and fifth readings differ from the one before, hence one minus and one plus.
    for (const bool isReachable : {true, true, false, false, true}) {
        host.device.isNetworkReachable = isReachable;
        Ticker::TickSecond();
    }
    EXPECT_EQ(outcome, "-+");
}

} // namespace
} // namespace zelkor
