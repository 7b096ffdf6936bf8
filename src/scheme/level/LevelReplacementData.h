#pragma once

#include "core/json/VersionedConfig.h"
#include "scheme/level/LevelData.h"

namespace zelkor {

/// The document "replacements": levels that are played in place of their pack's, by level number in decimal digits.
struct LevelReplacementData : VersionedConfig {
    NullableMap<LevelData> levels;

    static const RecordFormatter<LevelReplacementData> kFormatter;
};

} // namespace zelkor
