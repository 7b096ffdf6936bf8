#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// The document "flags": the names of the feature flags that are on.
struct FlagsConfigData : VersionedConfig {
    NullableList<std::string> list;

    static const RecordFormatter<FlagsConfigData> kFormatter;
};

} // namespace zelkor
