#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Handler.h"
#include "engine/base/Service.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

/// Named texts in order: headers, or the fields of a form.
using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
    enum class Method { Get, Post };

    static WebRequest Get(std::string url);
    static WebRequest PostForm(std::string url, const WebFields& fields);
    static WebRequest Post(std::string url, std::string body, std::string contentType);

    Method method = Method::Get;
    std::string url;
    WebFields headers;
    std::string body;
    TimeSpan timeout = 30s;
};

struct WebResponse {
    /// The HTTP status, or 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty on success. A status of 400 or more is an error too.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// Requests over HTTP and HTTPS. Nothing here blocks a frame.
class Web : public Service<Web> {
public:
    /// The handler runs on the main thread in a later Poll. A URL without an HTTP scheme fails and opens no socket.
    virtual void Send(WebRequest request, Handler<const WebResponse&> whenDone) = 0;

    /// Moves the transfers on and calls the handlers of those that have ended. The host calls it every frame.
    virtual void Poll() = 0;
};

/// Whether the URL begins with "http://" or "https://".
bool IsHttpUrl(std::string_view url);

/// Percent-encodes every byte but the unreserved characters of a URL.
std::string EscapeUrl(std::string_view text);

} // namespace zelkor
