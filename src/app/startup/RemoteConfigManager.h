#pragma once

#include <optional>
#include <string>

#include "engine/base/Handler.h"

namespace zelkor {

/// Starts remote configuration and push messages, and says when the remote values can be read.
class RemoteConfigManager {
public:
    /// The handler runs once the fetch has ended, well or badly. Where the service is unavailable it never runs.
    static void Init(Handler<> whenReady);
    /// Forgets the handler and the readiness, as before Init.
    static void Reset();

    static inline bool isReady = false;

private:
    static void WhenDependenciesChecked(bool isAvailable);
    static void SubscribeMessaging();
    static void WhenTokenReceived(const std::optional<std::string>& token);
    static void WhenFetchResult();
    static void WhenActivated();
    static void BecomeReady();

    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& sender);

    static inline Handler<> completeHandler;
};

} // namespace zelkor
