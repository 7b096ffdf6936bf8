#pragma once

#include <filesystem>

#include "core/json/Record.h"
#include "engine/io/Web.h"
#include "engine/services/RemoteConfig.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// Remote configuration as one JSON object of texts at an HTTP address. The last good answer is kept in the data folder
/// and is active from the next start on, with or without a network. With no address there are no values and no wait.
class HttpRemoteConfig final : public RemoteConfig, public Object {
public:
    HttpRemoteConfig(std::string url, const std::filesystem::path& dataFolder);

    void CheckDependencies(Handler<bool> onChecked) override { onChecked(true); }
    void Fetch(TimeSpan cacheExpiration, Handler<> onEnded) override;
    bool HasFetchInfo() const override { return bool(lastAnswer); }
    void Activate(Handler<> onEnded) override;
    std::string GetString(const std::string& key) const override { return active.ValueOr(key, {}); }

private:
    struct Answer {
        NullableText address;
        DateTime time;
        NullableMap<std::string> values;

        static const RecordFormatter<Answer> kFormatter;
    };

    Nullable<Answer> ReadCache() const;
    bool IsFresh(TimeSpan cacheExpiration) const;
    void Accept(const WebResponse& response);

    std::string address;
    std::filesystem::path cacheFile;
    Nullable<Answer> lastAnswer;
    TextMap<std::string> active;
};

} // namespace zelkor
