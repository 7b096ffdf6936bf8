#pragma once

#include "core/json/JsonUtils.h"
#include "core/net/BaseResponse.h"
#include "core/net/ServerRequest.h"

namespace zelkor {

/// One call to an API server, which answers with a T. It is made shared and keeps itself alive until it has ended:
///
///     std::make_shared<GeoInfoRequest>()->Process({this, &Preloader::WhenCountry}, {this, &Preloader::WhenNone});
template <std::derived_from<BaseResponse> T>
class BaseRequest : public ServerRequest {
public:
    /// Returns at once. One of the three handlers runs in a later frame, unless the answer cannot be read as a T:
    /// that is logged as an exception. `whenFailed` means that no attempt got an answer.
    void Process(Handler<const T&> whenDone, Handler<> whenFailed = {}, Handler<> whenErrorResponse = {},
                 unsigned retries = 0, bool waitForInternet = false, unsigned timeout = kDefaultTimeoutSeconds)
    {
        handler = std::move(whenDone);
        failHandler = std::move(whenFailed);
        errorResponseHandler = std::move(whenErrorResponse);
        retryAttempts = retries;
        waitInternetConnectivityBeforeRetry = waitForInternet;
        timeoutSeconds = timeout;
        Start();
    }

private:
    const BaseResponse& ReadResponse(const std::string& body) final
    {
        auto read = JsonUtils::FromJsonString<T>(body, "the server's response");
        if (!read)
            throw Error("A null in place of the server's response");
        response = *std::move(read);
        return response;
    }

    void CallHandler() final { handler(response); }

    Handler<const T&> handler;
    T response;
};

} // namespace zelkor
