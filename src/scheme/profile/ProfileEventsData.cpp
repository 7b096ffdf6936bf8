/*
 * Ties the clock's offset, the started events and the running periods to their JSON keys.
 */
#include "scheme/profile/ProfileEventsData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<ProfileEventsData> ProfileEventsData::kFormatter = {
    {"clockSpan", &ProfileEventsData::clockSpan},
    {"started", &ProfileEventsData::started},
    {"periods", &ProfileEventsData::periods},
};

} // namespace zelkor
