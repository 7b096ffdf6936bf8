#pragma once

#include "engine/time/TimeSpan.h"

namespace zelkor {

/// What a host drives. After each Update it builds a draw list from the scene and shows it.
class Engine {
public:
    /// One frame: input, web responses, the components' frame hooks, routines, tweens and layout, in that order.
    static void Update(TimeSpan step);

    /// Runs the pause hooks when the state changes. The host calls no Update while paused.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Before the process ends. Pauses, or when paused already runs the after-pause hooks once more, for what web
    /// answers changed in the meantime.
    static void Close();
};

} // namespace zelkor
