#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/calendar/CalendarEvent.h"
#include "core/signals/Signal.h"

namespace zelkor {

/// Turns the configured events into live occurrences, and announces their starts and ends. It saves nothing itself, and
/// looks at the time only in CheckEvents: between checks a live occurrence may already be over.
class Calendar {
public:
    static void Init(std::vector<CalendarEvent> configured, std::vector<CalendarActiveRange> live,
                     TextMap<DateTime> dates);

    /// Ends the occurrences that are over, then starts those that are due.
    static void CheckEvents();

    /// False for null, and when an occurrence of that id is already live.
    static bool StartEvent(const Nullable<CalendarActiveRange>& occurrence);
    static void StopEvent(const NullableText& id);

    static DateTime GetTime();
    static const std::vector<CalendarActiveRange>& GetActiveRanges() { return activeRanges; }
    /// The first live occurrence whose event is of that type, or null.
    static Nullable<CalendarActiveRange> GetActiveByType(std::string_view type);
    /// Null when there is none. Holds until the next Init or AddEvent.
    static const CalendarEvent* GetEvent(const NullableText& id);
    /// The earliest date for an unknown name.
    static DateTime GetNamedDate(std::string_view name) { return namedDates.ValueOr(name, DateTime::Min()); }

    static void AddEvent(CalendarEvent event) { events.push_back(std::move(event)); }
    /// A name that is taken is an error.
    static void AddNamedDate(std::string_view name, DateTime date);
    static void SetTimeProvider(std::function<DateTime()> provider) { timeProvider = std::move(provider); }

    /// Without one the calendar runs on plain UTC.
    static inline std::function<DateTime()> timeProvider;
    static inline Signal<CalendarActiveRange> onStarted;
    static inline Signal<CalendarActiveRange> onEnded;

private:
    static void EndElapsed();
    static std::vector<CalendarActiveRange>::iterator FindLive(const NullableText& id);

    static inline std::vector<CalendarEvent> events;
    static inline std::vector<CalendarActiveRange> activeRanges;
    static inline TextMap<DateTime> namedDates;
};

} // namespace zelkor
