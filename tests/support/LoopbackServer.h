#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelkor {

/// A real HTTP server on a free loopback port, on threads of its own. A path with no answer gets 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" and then the path, which begins with "/".
    std::string Url(const std::string& path = "/") const;

    void Answer(const std::string& path, std::string body, int status = 200);
    /// The function runs on a thread of the server, one call at a time.
    void AnswerWith(const std::string& path, std::function<Reply(const Request&)> responder);
    /// Keeps the path's requests waiting until the server goes.
    void NeverAnswer(const std::string& path);

    /// Every request so far, in the order of arrival.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace zelkor
