#pragma once

#include "core/json/VersionedConfig.h"
#include "scheme/level/LevelData.h"

namespace zelkor {

/// A hundred adventure levels. Pack k, the document "adventure_k", holds the levels 100k + 1 to 100k + 100.
struct LevelPackData : VersionedConfig {
    NullableList<LevelData> levels;

    static const RecordFormatter<LevelPackData> kFormatter;
};

} // namespace zelkor
