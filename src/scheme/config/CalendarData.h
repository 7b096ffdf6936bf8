#pragma once

#include "core/calendar/CalendarEvent.h"
#include "core/json/VersionedConfig.h"

namespace zelkor {

/// The document "calendar": the time-limited events and when they run.
struct CalendarData : VersionedConfig {
    /// The ids of events whose live occurrence is ended at start-up.
    NullableList<std::string> forceStop = kEmpty;
    NullableList<CalendarEvent> events = kEmpty;

    static const RecordFormatter<CalendarData> kFormatter;
};

} // namespace zelkor
