/*
 * Ties the wheel's keys to their fields; the day's series and the totals are separate entries, and
 * `slotsLevels` is a list whose order carries meaning.
 */
#include "scheme/profile/features/ProfileWheelData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<ProfileWheelData> ProfileWheelData::kFormatter = {
    {"seriesDate", &ProfileWheelData::seriesDate}, {"spinCount", &ProfileWheelData::spinCount},
    {"shownDate", &ProfileWheelData::shownDate},   {"slotsLevels", &ProfileWheelData::slotsLevels},
    {"totalSpins", &ProfileWheelData::totalSpins}, {"totalAdSpins", &ProfileWheelData::totalAdSpins},
};

} // namespace zelkor
