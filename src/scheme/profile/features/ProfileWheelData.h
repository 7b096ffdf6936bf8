#pragma once

#include "core/json/Record.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// The saved state "wheel": the day's series of spins. Dates are in calendar time.
struct ProfileWheelData {
    /// The last spin, and the number of spins on that day.
    DateTime seriesDate;
    int spinCount = 0;
    /// When the wheel last opened by itself.
    DateTime shownDate;
    /// By the slot's position; a missing entry is level 0.
    NullableList<int> slotsLevels = kEmpty;
    int totalSpins = 0;
    int totalAdSpins = 0;

    static const RecordFormatter<ProfileWheelData> kFormatter;
};

} // namespace zelkor
