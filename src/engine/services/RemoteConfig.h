#pragma once

#include <string>

#include "engine/base/Handler.h"
#include "engine/base/Service.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

/// Texts by key that can be changed without shipping a build. Fetched values wait until they are activated, so the
/// game never sees them change under it. Every handler runs on the main thread, perhaps before its call returns.
class RemoteConfig : public Service<RemoteConfig> {
public:
    /// Answers whether the service can work on this device at all.
    virtual void CheckDependencies(Handler<bool> onChecked) = 0;

    /// Asks the server, unless the last answer is younger than `cacheExpiration`. Ends alike in success and failure.
    virtual void Fetch(TimeSpan cacheExpiration, Handler<> onEnded) = 0;

    /// Whether a fetch has left anything to activate.
    virtual bool HasFetchInfo() const = 0;

    virtual void Activate(Handler<> onEnded) = 0;

    /// The active text of a key; empty when it has none.
    virtual std::string GetString(const std::string& key) const = 0;
};

} // namespace zelkor
