/*
 * Runs a request as a routine that builds, sends and judges one attempt at a time. An HTTP status
 * among the server's success codes ends the attempts and hands the body to Deliver(); any other
 * leads to a wait and a fresh attempt, until the retries are spent.
 */
#include "core/net/ServerRequest.h"

#include <algorithm>

#include "core/net/BaseResponse.h"
#include "core/net/InternetChecker.h"
#include "core/net/Secrets.h"
#include "core/time/AsyncUtils.h"
#include "engine/base/Log.h"

namespace zelkor {
namespace {

constexpr TimeSpan kRetryWaitStep = 2s;
constexpr TimeSpan kLongestRetryWait = 10s;
constexpr TimeSpan kConnectivityPoll = 1s;

} // namespace

void ServerRequest::Start()
{
    AsyncUtils::StartRoutine(MakeRequest(shared_from_this()));
}

// The unnamed parameter lives in the routine's frame, so the request outlasts its caller's pointer
// while it waits.
Routine ServerRequest::MakeRequest(std::shared_ptr<ServerRequest> /*keptAlive*/)
{
    const std::shared_ptr<Server> endpoint = GetServer();
    if (!endpoint || endpoint->baseUrl.empty()) {
        co_await NextFrame();
        failHandler();
        co_return;
    }

    while (true) {
        const WebRequest attempt = BuildAttempt(*endpoint);
        const WebResponse answer = co_await Send(attempt);
        ++currentTry;
        if (std::ranges::count(endpoint->successCodes, answer.status) > 0) {
            Deliver(*endpoint, answer);
            co_return;
        }
        // currentTry already counts this attempt: with retryAttempts at 2 there are up to three
        // sends, with 0 just one.
        if (currentTry > retryAttempts) {
            Log::Error("[Server] Error while sending request! Url: {} Error: {}", LoggedUrl(), answer.error);
            failHandler();
            co_return;
        }
        co_await WaitBeforeRetry();
    }
}

Routine ServerRequest::WaitBeforeRetry() const
{
    // The waits grow as 2, 4, 6 and 8 seconds, then stay at 10.
    co_await Wait(std::min(kRetryWaitStep * currentTry, kLongestRetryWait));
    while (waitInternetConnectivityBeforeRetry && !InternetChecker::IsInternetConnected())
        co_await Wait(kConnectivityPoll);
}

WebRequest ServerRequest::BuildAttempt(const Server& endpoint) const
{
    const std::string address = endpoint.baseUrl + Url();
    WebRequest request = WebRequest::Get(address);
    std::string loggedBody;
    if (Method() == HttpMethod::PostJson) {
        request = WebRequest::Post(address, PrepareJson(), "application/json");
        loggedBody = " Json:" + HideSecrets(request.body);
    } else if (Method() != HttpMethod::Get) {
        WebFields form;
        PreparePost(form);
        request = WebRequest::PostForm(address, form);
        // Secrets are hidden before decoding, while "&" still only separates fields. In
        // "key=a%26b", decoding first would end the mask at the "&" and leave "b" readable.
        loggedBody = " Form:" + Server::DecodeForm(HideSecrets(request.body));
    }
    if (endpoint.logEnabled)
        Log::Message("[Server] >> {}{}", LoggedUrl(), loggedBody);

    // Headers are added after the log line, so they don't appear in it.
    endpoint.AddHeaders(request);
    request.timeout = std::chrono::seconds(timeoutSeconds);
    return request;
}

void ServerRequest::Deliver(Server& endpoint, const WebResponse& answer)
{
    if (endpoint.logEnabled)
        Log::Message("[Server] << {}: {}", LoggedUrl(), HideSecrets(answer.body));

    const BaseResponse& response = ReadResponse(answer.body);
    // The clock is set before any handler runs, and from error answers too.
    endpoint.SetServerTime(response.timestamp);
    // This is the status inside the body; the HTTP one has already passed.
    if (response.IsSuccess()) {
        CallHandler();
        return;
    }
    Log::Error("[Server] Error response from server! Url: {} Error: {}", LoggedUrl(), answer.error);
    errorResponseHandler();
}

std::string ServerRequest::LoggedUrl() const
{
    return HideSecrets(Url());
}

} // namespace zelkor
