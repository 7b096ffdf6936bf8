#pragma once

namespace zelkor {

/// Runs the avatar collection event.
// TODO: the event's rules.
class AvatarsManager {
public:
    static void Init() {}
    /// Whether a new collection has started.
    static bool CheckEvent(bool /*stopElapsed*/) { return false; }
    static void StopEvent() {}
    static bool IsActivePhase() { return false; }
};

} // namespace zelkor
