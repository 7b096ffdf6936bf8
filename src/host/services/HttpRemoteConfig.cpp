/*
 * Fetches configuration texts over HTTP and keeps the last good answer in memory and in a cache
 * file. A fetched answer only reaches lastAnswer; lookups read active, which changes when Activate
 * copies the values over. The constructor activates whatever the cache held.
 */
#include "host/services/HttpRemoteConfig.h"

#include "core/json/JsonUtils.h"
#include "core/json/RecordFormatter.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/time/Clock.h"

namespace zelkor {

const RecordFormatter<HttpRemoteConfig::Answer> HttpRemoteConfig::Answer::kFormatter = {
    {"address", &Answer::address},
    {"time", &Answer::time},
    {"values", &Answer::values},
};

// ReadCache uses address and cacheFile, so both must stay declared before lastAnswer.
HttpRemoteConfig::HttpRemoteConfig(std::string url, const std::filesystem::path& dataFolder)
    : address(std::move(url)), cacheFile(dataFolder / "remote-config.json"), lastAnswer(ReadCache())
{
    Activate({});
}

// Every path ends in onEnded, at once when there is no address or the answer is fresh, and after a
// failed fetch too.
void HttpRemoteConfig::Fetch(TimeSpan cacheExpiration, Handler<> onEnded)
{
    if (address.empty() || IsFresh(cacheExpiration))
        return onEnded();

    const auto whenAnswered = [this, onEnded](const WebResponse& response) {
        try {
            Accept(response);
        } catch (const std::exception& error) {
            Log::Warning("Fetching the remote configuration: {}", error.what());
        }
        onEnded();
    };
    Web::Get().Send(WebRequest::Get(address), {this, whenAnswered});
}

void HttpRemoteConfig::Activate(Handler<> onEnded)
{
    // Without any answer, active stays as it was.
    if (lastAnswer)
        active = lastAnswer->values.OrEmpty();
    onEnded();
}

Nullable<HttpRemoteConfig::Answer> HttpRemoteConfig::ReadCache() const
{
    const auto text = files::Read(cacheFile);
    if (!text)
        return {};
    try {
        auto cached = JsonUtils::FromJsonString<Answer>(*text, "the cache of the remote configuration");
        // What another deployment's server said does not hold for this one.
        if (cached && cached->address == address)
            return cached;
    } catch (const Error& error) {
        // An unreadable cache counts as none, so the next Fetch asks the server.
        Log::Warning("{}", error.what());
    }
    return {};
}

bool HttpRemoteConfig::IsFresh(TimeSpan cacheExpiration) const
{
    if (!lastAnswer)
        return false;
    // A clock that was set back must not keep an answer young for ever.
    const TimeSpan age = Clock::UtcNow() - lastAnswer->time;
    // With an expiration of an hour, an answer 59 minutes old is fresh and one of exactly an hour
    // is not. An expiration of zero always fetches.
    return age >= 0s && age < cacheExpiration;
}

void HttpRemoteConfig::Accept(const WebResponse& response)
{
    if (!response.Succeeded())
        throw Error("{}", response.error);

    // Parsing comes before the assignment, so a body that fails to parse leaves the previous
    // answer and its file in place.
    lastAnswer = Answer{address, Clock::UtcNow(),
                        *JsonUtils::FromJsonString<TextMap<std::string>>(response.body, "the server's answer")};
    files::Replace(cacheFile, JsonUtils::GetJsonString(*lastAnswer));
}

} // namespace zelkor
