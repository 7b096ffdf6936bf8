/*
 * Pairs keys with members for the statistics scheme, where one field record serves both the shared
 * "defaultFields" and the fields of an event.
 */
#include "scheme/config/StatsSchemeData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<StatsSchemeField> StatsSchemeField::kFormatter = {
    {"type", &StatsSchemeField::type},
    {"accept", &StatsSchemeField::accept},
    {"optional", &StatsSchemeField::optional},
};

const RecordFormatter<StatsSchemeEvent> StatsSchemeEvent::kFormatter = {
    {"tags", &StatsSchemeEvent::tags},
    {"fields", &StatsSchemeEvent::fields},
};

// There is no "version" key, because this struct does not derive from VersionedConfig.
const RecordFormatter<StatsSchemeData> StatsSchemeData::kFormatter = {
    {"defaultFields", &StatsSchemeData::defaultFields},
    {"events", &StatsSchemeData::events},
};

} // namespace zelkor
