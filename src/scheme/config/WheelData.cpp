/*
 * Pairs the keys of a wheel slot and of the wheel document with their members, the "slots" list
 * being the place where the slot records nest.
 */
#include "scheme/config/WheelData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<WheelSlotData> WheelSlotData::kFormatter = {
    {"give", &WheelSlotData::give},
    {"count", &WheelSlotData::count},
    {"weight", &WheelSlotData::weight},
    {"color", &WheelSlotData::color},
};

const RecordFormatter<WheelData> WheelData::kFormatter = {
    {"minLevel", &WheelData::minLevel}, {"freeSpins", &WheelData::freeSpins},
    {"adSpins", &WheelData::adSpins},   {"extraFreeSpins", &WheelData::extraFreeSpins},
    {"infoUrl", &WheelData::infoUrl},   {"slots", &WheelData::slots},
    {"version", &WheelData::version},
};

} // namespace zelkor
