/*
 * Keeps a server's clock as an offset from the device's, and decodes form text for the log.
 */
#include "core/net/Server.h"

#include <charconv>

#include "core/utils/TimeExtensions.h"
#include "engine/time/Clock.h"

namespace zelkor {

void Server::SetServerTime(std::int64_t unixMilliseconds)
{
    // Only the difference is stored, so the server's time runs on between answers.
    diff = TimeExtensions::MillisecondsToDateTime(unixMilliseconds) - Clock::UtcNow();
}

DateTime Server::GetTime() const
{
    return Clock::UtcNow() + diff;
}

std::string Server::DecodeForm(std::string_view body)
{
    std::string text;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const std::string_view hex = body.substr(i + 1, 2);
        const char* const end = hex.data() + hex.size();
        std::uint8_t byte = 0;
        // Both digits must parse: "%41" becomes "A", while "%zz" or a "%4" at the end stays as it
        // is.
        if (body[i] == '%' && hex.size() == 2 && std::from_chars(hex.data(), end, byte, 16).ptr == end) {
            text += static_cast<char>(byte);
            i += hex.size();
        } else {
            text += body[i] == '+' ? ' ' : body[i];
        }
    }
    return text;
}

} // namespace zelkor
