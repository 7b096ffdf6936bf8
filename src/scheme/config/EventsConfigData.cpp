/*
 * Pairs keys with members for the events document, whose list holds events, each with one
 * requirements record and a list of periods.
 */
#include "scheme/config/EventsConfigData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// An event's default for this record is not null but a record with level 1.
const RecordFormatter<RequirementsConfigData> RequirementsConfigData::kFormatter = {
    {"level", &RequirementsConfigData::level},
};

// A period with the duration 3600 ends one hour after its event starts.
const RecordFormatter<PeriodConfigData> PeriodConfigData::kFormatter = {
    {"id", &PeriodConfigData::id},
    {"duration", &PeriodConfigData::duration},
};

const RecordFormatter<EventConfigData> EventConfigData::kFormatter = {
    {"id", &EventConfigData::id},           {"requirements", &EventConfigData::requirements},
    {"items", &EventConfigData::items},     {"actions", &EventConfigData::actions},
    {"periods", &EventConfigData::periods},
};

const RecordFormatter<EventsConfigData> EventsConfigData::kFormatter = {
    {"list", &EventsConfigData::list},
    {"version", &EventsConfigData::version},
};

} // namespace zelkor
