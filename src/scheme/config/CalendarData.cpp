/*
 * Lists the keys of the calendar document, with "version" bound to the member inherited from
 * VersionedConfig.
 */
#include "scheme/config/CalendarData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<CalendarData> CalendarData::kFormatter = {
    {"forceStop", &CalendarData::forceStop},
    {"events", &CalendarData::events},
    {"version", &CalendarData::version},
};

} // namespace zelkor
