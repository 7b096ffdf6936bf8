#pragma once

#include "core/json/Record.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// The saved state "starfall": the current run of the star-collecting event.
struct ProfileStarfallData {
    /// The start of the calendar occurrence in which the event last began.
    DateTime started;
    /// The name of the prize set in use.
    NullableText prizesType;
    int startCount = 0;
    int stars = 0;
    /// The stars that the progress bar has shown already.
    int viewedStars = 0;
    int receivedPrizes = 0;

    static const RecordFormatter<ProfileStarfallData> kFormatter;
};

} // namespace zelkor
