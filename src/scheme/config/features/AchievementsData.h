#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

struct AchievementSettingsData {
    /// Also the name of its counter.
    NullableText name;
    /// The counter values that earn a star each, ascending.
    NullableList<int> steps = kEmpty;

    static const RecordFormatter<AchievementSettingsData> kFormatter;
};

/// The document "achievements", in the order in which the profile shows them.
struct AchievementsData : VersionedConfig {
    NullableList<AchievementSettingsData> list;

    static const RecordFormatter<AchievementsData> kFormatter;
};

} // namespace zelkor
