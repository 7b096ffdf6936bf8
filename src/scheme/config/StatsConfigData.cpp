/*
 * Pairs keys with members for the stats document; by the declared defaults sending is on, batching
 * is off and both batch limits are 10.
 */
#include "scheme/config/StatsConfigData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<StatsConfigData> StatsConfigData::kFormatter = {
    {"enabled", &StatsConfigData::enabled},
    {"disabledTags", &StatsConfigData::disabledTags},
    {"url", &StatsConfigData::url},
    {"batch", &StatsConfigData::batch},
    {"maxBatchSize", &StatsConfigData::maxBatchSize},
    {"flushInterval", &StatsConfigData::flushInterval},
    {"version", &StatsConfigData::version},
};

} // namespace zelkor
