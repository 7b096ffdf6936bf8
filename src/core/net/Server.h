#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Web.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// An API endpoint: where its requests go, what they carry, and what has been learned of its clock.
class Server {
public:
    static void SetDefault(std::shared_ptr<Server> server) { instance = std::move(server); }
    void SetSuccessCodes(std::vector<std::int64_t> codes) { successCodes = std::move(codes); }

    void AddHeaders(WebRequest& request) const { headersFactory(request); }

    void SetServerTime(std::int64_t unixMilliseconds);
    DateTime GetTime() const;
    /// In seconds since 1970.
    std::int64_t GetTimestamp() const { return GetTime().UnixSeconds(); }

    /// A form's body without its URL escapes, for the log.
    static std::string DecodeForm(std::string_view body);

    /// Serves every request that names no server of its own.
    static inline std::shared_ptr<Server> instance;

    bool logEnabled = true;
    /// Ends with "/". Empty turns the endpoint off: its requests fail at once and quietly.
    std::string baseUrl;
    Handler<WebRequest&> headersFactory;
    /// The HTTP codes whose body is read. Any other counts as a failed attempt.
    std::vector<std::int64_t> successCodes{200};
    /// The server's clock minus the device's.
    TimeSpan diff{};
};

} // namespace zelkor
