#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// The adventure level from which an event starts.
struct RequirementsConfigData {
    /// Whether the player has reached it.
    bool IsMet() const;

    int level = 1;

    static const RecordFormatter<RequirementsConfigData> kFormatter;
};

/// A period that runs for `duration` seconds from the start of its event.
struct PeriodConfigData {
    NullableText id;
    int duration = 0;

    static const RecordFormatter<PeriodConfigData> kFormatter;
};

/// Something that happens once to each player: it grants items, runs actions and opens timed periods.
struct EventConfigData {
    NullableText id;
    Nullable<RequirementsConfigData> requirements = RequirementsConfigData{};
    NullableMap<int> items = kEmpty;
    NullableList<std::string> actions = kEmpty;
    NullableList<PeriodConfigData> periods = kEmpty;

    static const RecordFormatter<EventConfigData> kFormatter;
};

/// The document "events", in the order in which they are tested and started.
struct EventsConfigData : VersionedConfig {
    NullableList<EventConfigData> list = kEmpty;

    static const RecordFormatter<EventsConfigData> kFormatter;
};

} // namespace zelkor
