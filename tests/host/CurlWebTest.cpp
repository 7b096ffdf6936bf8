/*
 * Sends real HTTP requests through the curl client to a server on the loopback interface. An
 * answer reaches its handler only while the client is polled, so the fixture sends and then polls
 * until the handler has run. The tests tell two kinds of failure apart: an error status from the
 * server keeps its status and body, while a request that gets no usable answer ends with status 0
 * and an empty body.
 */
#include "host/system/CurlWeb.h"

#include <thread>

#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zelkor {
namespace {

class CurlWebTest : public GameTest {
protected:
    // Blocks until the handler is called, which keeps the captured local alive for as long as it
    // may be written. There is no deadline here, so a request that never reports back would hang
    // the test.
    WebResponse Fetch(WebRequest request)
    {
        std::optional<WebResponse> response;
        web.Send(std::move(request), {WholeRun(), [&](const WebResponse& given) { response = given; }});
        EXPECT_FALSE(response) << "answered before a poll";
        // The sleep is the loop's step and so follows each poll, the last one included.
        for (; !response; std::this_thread::sleep_for(100us))
            web.Poll();
        return *response;
    }

    LoopbackServer server;
    CurlWeb web;
};

TEST_F(CurlWebTest, APostCarriesItsHeadersAndItsBytes)
{
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The bytes must pass unchanged in both directions.
    const std::string bytes("a\0\xff", 3);
    server.Answer("/event", bytes);
    auto request = WebRequest::Post(server.Url("/event"), bytes, "application/json");
    request.headers.emplace_back("X-App-Version", "1.2");

    const WebResponse response = Fetch(request);
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, bytes);

    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, bytes);
    EXPECT_EQ(seen.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(seen.headers.at("X-App-Version"), "1.2");
}

TEST_F(CurlWebTest, AnErrorStatusBehindARedirectKeepsItsBody)
{
    server.AnswerWith("/old", [](const auto&) { return LoopbackServer::Reply{302, "", {{"Location", "/new"}}}; });
    server.Answer("/new", "sorry", 500);
    const WebResponse response = Fetch(WebRequest::Get(server.Url("/old")));
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "sorry");
}

TEST_F(CurlWebTest, WhatIsUnsafeOrNeverEndsFailsWithNoAnswer)
{
    server.AnswerWith("/file", [](const auto&) {
        return LoopbackServer::Reply{302, "", {{"Location", "file:///etc/passwd"}}};
    });
    // One byte over the limit. The part that did arrive must be dropped too, since the body is
    // expected to be empty.
    server.Answer("/huge", std::string(CurlWeb::kMostResponseBytes + 1, 'x'));
    server.Answer("/fine", "fine");
    server.NeverAnswer("/stuck");

    const WebRequest requests[] = {
        {.url = ""},
        {.url = "file:///etc/passwd"},
        {.url = server.Url("/fine").substr(std::size("http:/"))},
        {.url = server.Url("/fine"), .headers = {{"X-App-Language", "en\r\nX-Other: 1"}}},
        {.url = server.Url("/file")},
        {.url = server.Url("/huge")},
        {.url = server.Url("/stuck"), .timeout = 50ms},
    };
    for (const WebRequest& request : requests) {
        const WebResponse response = Fetch(request);
        EXPECT_FALSE(response.Succeeded()) << request.url;
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_TRUE(response.body.empty()) << request.url;
    }
}

TEST_F(CurlWebTest, AHandlerThatThrowsOrHasLostItsOwnerDoesNotHoldUpTheOthers)
{
    auto owner = std::make_unique<Object>();
    // Empty requests fail without needing the server, yet their handlers are still due. The first
    // loses its owner before any poll and must be skipped; the second throws, and the error is
    // logged while the third request still gets its answer.
    web.Send({}, {owner.get(), [](const WebResponse&) { ADD_FAILURE() << "the owner is gone"; }});
    web.Send({}, {WholeRun(), [](const WebResponse&) { throw Error("bad handler"); }});
    owner.reset();
    Fetch({});
    ExpectError("bad handler");
}

} // namespace
} // namespace zelkor
