/*
 * Binds the two keys of the feature flags document, "version" being inherited from
 * VersionedConfig.
 */
#include "scheme/config/FlagsConfigData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<FlagsConfigData> FlagsConfigData::kFormatter = {
    {"list", &FlagsConfigData::list},
    {"version", &FlagsConfigData::version},
};

} // namespace zelkor
