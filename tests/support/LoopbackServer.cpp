/*
 * Answers HTTP requests with replies that the test registers by path. Serve records a request,
 * looks its path up and fills in the reply. The registered replies, the recorded requests and the
 * closing flag are shared between the test's thread and the server's, under one mutex. The
 * constructor returns once the server listens, and the destructor wakes the waiting requests
 * before it stops the server and joins its thread.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

constexpr const char* kAddress = "127.0.0.1";

} // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& incoming, httplib::Response& outgoing)
    {
        const Request request{
            incoming.method, incoming.path, {incoming.headers.begin(), incoming.headers.end()}, incoming.body};
        // Held while a responder runs, so a responder must not call Answer, AnswerWith,
        // NeverAnswer or Requests: the mutex is not recursive.
        std::unique_lock lock(mutex);
        requests.push_back(request);

        Reply reply{.status = 404};
        if (const auto found = responders.find(request.path); found != responders.end()) {
            // An empty function is the mark that NeverAnswer leaves. Its wait gives the mutex up,
            // so other requests go on meanwhile, and on closing the reply is still the 404 from
            // above.
            if (found->second)
                reply = found->second(request);
            else
                closing.wait(lock, [this] { return isClosing; });
        }
        outgoing.status = reply.status;
        outgoing.body = std::move(reply.body);
        outgoing.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, std::function<Reply(const Request&)>> responders;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>())
{
    // A proxy in the developer's environment must not get these requests.
    setenv("no_proxy", kAddress, 1);

    const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state->Serve(in, out); };
    state->server.Get(".*", serve).Post(".*", serve);
    // An idle connection would hold up the destructor.
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port(kAddress);
    if (state->port < 0)
        throw Error("Cannot listen on {}", kAddress);

    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // A stop that comes before the server runs could be lost, and the destructor's join would then
    // never return.
    while (!state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::lock_guard lock(state->mutex);
        // Set under the mutex, or a request between its check of the flag and its sleep could miss
        // the notification.
        state->isClosing = true;
    }
    state->closing.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return fmt::format("http://{}:{}{}", kAddress, state->port, path);
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status)
{
    AnswerWith(path, [reply = Reply{status, std::move(body)}](const Request&) { return reply; });
}

void LoopbackServer::AnswerWith(const std::string& path, std::function<Reply(const Request&)> responder)
{
    const std::lock_guard lock(state->mutex);
    state->responders[path] = std::move(responder);
}

void LoopbackServer::NeverAnswer(const std::string& path)
{
    AnswerWith(path, nullptr);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(state->mutex);
    // Copied under the lock, as requests may keep coming in.
    return state->requests;
}

} // namespace zelkor
