#pragma once

#include "core/json/Record.h"

namespace zelkor {

struct AchievementProgressData {
    NullableText name;
    int value = 0;

    static const RecordFormatter<AchievementProgressData> kFormatter;
};

/// The saved state "achievements": a counter for each achievement that has any progress, in the order of their first.
struct AchievementsProgressData {
    NullableList<AchievementProgressData> progresses = kEmpty;

    static const RecordFormatter<AchievementsProgressData> kFormatter;
};

} // namespace zelkor
