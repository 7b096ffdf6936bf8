#pragma once

#include "core/calendar/CalendarActiveRange.h"
#include "core/signals/Signal.h"

namespace zelkor {

/// Runs the star-collecting event, once in each "starfall" period of the calendar. An event whose period is over, or
/// whose prizes are all taken, goes on out of its active phase until the next stop. A saved record that no longer holds
/// the run (reset by the console, or saved without its prize set) ends it at the next stop, and the run starts afresh.
class StarfallManager {
public:
    static void Init();
    /// Whether a new event has started.
    static bool CheckEvent(bool stopElapsed);
    static bool CanStart(const CalendarActiveRange& range);
    /// Takes up an event that was running before a restart.
    static void UpdateStartedRange(const Nullable<CalendarActiveRange>& range);
    /// Ends an event that is out of its active phase.
    static void StopEvent();
    static void StopEvent(const Nullable<CalendarActiveRange>& range);

    static bool IsActive() { return isOngoing; }
    static bool IsActivePhase();
    static bool IsCompleted();
    /// An error before any event has run.
    static DateTime GetEndTime() { return startedRange->GetEndTime(); }

    /// None are kept between events.
    static void AddStars(int stars);
    static bool CanTakePrize();

    static inline bool isOngoing = false;
    static inline Nullable<CalendarActiveRange> startedRange;
    /// An event has started or ended.
    static inline Signal<> onStateChanged;
};

} // namespace zelkor
