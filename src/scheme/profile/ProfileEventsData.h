#pragma once

#include "core/calendar/CalendarActiveRange.h"
#include "core/calendar/CalendarSpan.h"
#include "core/json/Record.h"

namespace zelkor {

/// The saved state "events": what has happened to this player, and what is running.
struct ProfileEventsData {
    /// How far calendar time is ahead of UTC. Only the debug console changes it.
    CalendarSpan clockSpan;
    /// The ids of the one-time events that have started.
    NullableList<std::string> started = kEmpty;
    /// A copy of the calendar's live occurrences, so that they survive a restart.
    NullableList<CalendarActiveRange> periods = kEmpty;

    static const RecordFormatter<ProfileEventsData> kFormatter;
};

} // namespace zelkor
