#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/io/Web.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// A web with no sockets. A request is answered in the next poll, and fails unless the test has given it an answer.
class FakeWeb final : public Web {
public:
    /// Nothing means no answer yet: it is asked again in each poll, until the request times out on the game's clock.
    using Responder = std::function<std::optional<WebResponse>(const WebRequest&)>;

    /// Answers the requests whose URL holds `urlPart`. A later answer goes before an earlier one.
    void Answer(std::string urlPart, std::string body, int status = 200);
    void AnswerWith(std::string urlPart, Responder responder);
    void NeverAnswer(std::string urlPart);

    void Send(WebRequest request, Handler<const WebResponse&> whenDone) override;
    void Poll() override;

    /// Every request so far, answered or not.
    std::vector<WebRequest> requests;

private:
    struct Pending {
        WebRequest request;
        Handler<const WebResponse&> whenDone;
        DateTime sentAt;
    };

    std::optional<WebResponse> Respond(const Pending& each) const;

    std::vector<std::pair<std::string, Responder>> responders;
    std::vector<Pending> pending;
};

} // namespace zelkor
