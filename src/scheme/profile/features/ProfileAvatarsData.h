#pragma once

#include "core/json/Record.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// The saved state "avatars": the avatar collection event.
struct ProfileAvatarsData {
    /// By collection: the parts beyond what its avatars need.
    NullableMap<int> duplicates = kEmpty;
    /// By collection.
    NullableMap<int> keys = kEmpty;
    /// By avatar.
    NullableMap<int> parts = kEmpty;
    /// By collection.
    NullableMap<int> startCount = kEmpty;
    /// The start of the calendar occurrence in which the event last began.
    DateTime started;
    /// Null or empty while no event runs.
    NullableText activeCollection;
    /// The last collection started from the document's `events`, and from its `cycleEvents`; -1 before the first.
    int lastActiveIndex = -1;
    int lastCycleIndex = -1;

    static const RecordFormatter<ProfileAvatarsData> kFormatter;
};

} // namespace zelkor
