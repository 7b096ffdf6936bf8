#pragma once

namespace zelkor {

/// Runs the star-collecting event.
// TODO: the event's rules.
class StarfallManager {
public:
    static void Init() {}
    /// Whether a new event has started.
    static bool CheckEvent(bool /*stopElapsed*/) { return false; }

    static inline bool isOngoing = false;
};

} // namespace zelkor
