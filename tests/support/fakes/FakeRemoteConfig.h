#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/RemoteConfig.h"

namespace zelkor {

/// Remote configuration in a test's hands. Put texts into `values` to have them active at once, or into `onServer` to
/// have them arrive through a fetch and an activation.
class FakeRemoteConfig final : public RemoteConfig {
public:
    void CheckDependencies(Handler<bool> onChecked) override { onChecked(isAvailable); }

    void Fetch(TimeSpan cacheExpiration, Handler<> onEnded) override
    {
        fetches.push_back(cacheExpiration);
        onFetchEnded = std::move(onEnded);
        if (!holdsFetch)
            FinishFetch();
    }

    void FinishFetch()
    {
        fetched = onServer;
        std::exchange(onFetchEnded, {})();
    }

    bool HasFetchInfo() const override { return !fetched.empty(); }

    void Activate(Handler<> onEnded) override
    {
        for (const auto& [key, text] : fetched)
            values[key] = text;
        onEnded();
    }

    std::string GetString(const std::string& key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }

    std::map<std::string, std::string> values;
    std::map<std::string, std::string> onServer;
    bool isAvailable = true;
    /// Makes a fetch last until FinishFetch.
    bool holdsFetch = false;
    /// The cache expiration of each fetch so far.
    std::vector<TimeSpan> fetches;

private:
    std::map<std::string, std::string> fetched;
    Handler<> onFetchEnded;
};

} // namespace zelkor
