#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// The document "stats": whether and how records go to the statistics server.
struct StatsConfigData : VersionedConfig {
    bool enabled = true;
    NullableList<std::string> disabledTags = kEmpty;
    NullableText url;
    bool batch = false;
    /// A batch goes once it holds this many records, or this many seconds after the last.
    int maxBatchSize = 10;
    int flushInterval = 10;

    static const RecordFormatter<StatsConfigData> kFormatter;
};

} // namespace zelkor
