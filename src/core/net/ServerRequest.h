#pragma once

#include <memory>
#include <string>

#include "core/net/Server.h"

namespace zelkor {

class Routine;
struct BaseResponse;

enum class HttpMethod { Get, Post, PostJson };

/// The half of a BaseRequest that does not depend on its response: the attempts, the waits between them and the log.
class ServerRequest : public std::enable_shared_from_this<ServerRequest> {
public:
    static constexpr unsigned kDefaultTimeoutSeconds = 30;

    virtual ~ServerRequest() = default;

    void UseServer(std::shared_ptr<Server> own) { server = std::move(own); }
    std::shared_ptr<Server> GetServer() const { return server ? server : Server::instance; }

    virtual HttpMethod Method() const { return HttpMethod::Get; }
    /// The path below the server's base address.
    virtual std::string Url() const { return {}; }
    virtual void PreparePost(WebFields& /*form*/) const {}
    virtual std::string PrepareJson() const { return {}; }

protected:
    void Start();

    /// Keeps the record that the body holds. A body that holds none is an error.
    virtual const BaseResponse& ReadResponse(const std::string& body) = 0;
    virtual void CallHandler() = 0;

    Handler<> failHandler;
    Handler<> errorResponseHandler;
    bool waitInternetConnectivityBeforeRetry = false;
    unsigned retryAttempts = 0;
    unsigned timeoutSeconds = kDefaultTimeoutSeconds;

private:
    Routine MakeRequest(std::shared_ptr<ServerRequest> keptAlive);
    Routine WaitBeforeRetry() const;
    WebRequest BuildAttempt(const Server& endpoint) const;
    void Deliver(Server& endpoint, const WebResponse& answer);
    std::string LoggedUrl() const;

    std::shared_ptr<Server> server;
    unsigned currentTry = 0;
};

} // namespace zelkor
