#pragma once

#include "core/signals/Signal.h"

namespace zelkor {

/// Polls the device's reachability once a second, for the buttons that need a network.
class InternetChecker {
public:
    static void Init();
    static bool IsInternetConnected();
    static void UpdateInternetStatus();

    static inline Signal<> onInternetChanged;
    /// At the last poll.
    static inline bool lastInternetStatus = true;
};

} // namespace zelkor
