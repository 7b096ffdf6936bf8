#pragma once

#include "core/signals/Signal.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

/// The two clock signals of the game. The entry object drives both.
class Ticker {
public:
    static void TickSecond();
    static void Tick(TimeSpan span);

    /// About once a second, and at most once a frame.
    static inline Signal<> onEverySecond;
    /// Once a frame, with the frame's time step in whole milliseconds.
    static inline Signal<TimeSpan> onSpanTick;
};

} // namespace zelkor
