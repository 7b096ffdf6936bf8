/*
 * Defines the table that reads and writes a bare version number.
 */
#include "core/json/VersionedConfig.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<VersionedConfig> VersionedConfig::kFormatter = {
    {"version", &VersionedConfig::version},
};

} // namespace zelkor
