#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// The document "goalMultipliers", which scales the goals of adventure levels. The first range to cover a level counts.
struct LevelGoalMultiplierData : VersionedConfig {
    /// Both bounds are inclusive and count completed levels: 10 to 10 is level 11.
    struct MultiplierRange {
        int first = 0;
        int last = 0;
        float multiplier = 0;

        static const RecordFormatter<MultiplierRange> kFormatter;
    };

    NullableList<MultiplierRange> ranges;

    static const RecordFormatter<LevelGoalMultiplierData> kFormatter;
};

} // namespace zelkor
