/*
 * Queues requests in Send and settles them in Poll, so a handler never runs inside the call that
 * sent its request. Respond picks the answer: a bad address fails first, then the first responder
 * whose text occurs in the URL decides, and last the timeout.
 */
#include "support/fakes/FakeWeb.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace zelkor {

void FakeWeb::Answer(std::string urlPart, std::string body, int status)
{
    // A status from 400 up also carries an error text: 404 gives "HTTP 404", while 200 leaves it
    // empty.
    const WebResponse response{status, std::move(body), status >= 400 ? fmt::format("HTTP {}", status) : ""};
    AnswerWith(std::move(urlPart), [response](const WebRequest&) { return response; });
}

void FakeWeb::AnswerWith(std::string urlPart, Responder responder)
{
    responders.emplace(responders.begin(), std::move(urlPart), std::move(responder));
}

void FakeWeb::NeverAnswer(std::string urlPart)
{
    AnswerWith(std::move(urlPart), [](const WebRequest&) { return std::nullopt; });
}

void FakeWeb::Send(WebRequest request, Handler<const WebResponse&> whenDone)
{
    requests.push_back(request);
    pending.push_back({std::move(request), std::move(whenDone), Clock::UtcNow()});
}

void FakeWeb::Poll()
{
    // The queue is swapped out first, so a request sent by a handler waits for the next poll
    // instead of changing the list being walked.
    for (Pending& each : std::exchange(pending, {})) {
        if (const auto response = Respond(each))
            Guarded([&] { each.whenDone(*response); });
        else
            pending.push_back(std::move(each));
    }
}

std::optional<WebResponse> FakeWeb::Respond(const Pending& each) const
{
    const WebRequest& request = each.request;
    if (!IsHttpUrl(request.url))
        return WebResponse{.error = "Not an HTTP address"};

    const auto found = std::ranges::find_if(
        responders, [&](const auto& responder) { return request.url.find(responder.first) != std::string::npos; });
    if (found == responders.end())
        return WebResponse{.error = "Couldn't connect to server"};
    if (auto response = found->second(request))
        return response;
    // Checked after the responder, so an answer that is ready at the deadline still counts. A
    // timeout of zero waits for as long as the responder gives nothing.
    if (request.timeout > 0s && Clock::UtcNow() - each.sentAt >= request.timeout)
        return WebResponse{.error = "Timeout was reached"};
    return std::nullopt;
}

} // namespace zelkor
