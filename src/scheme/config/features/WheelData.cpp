/*
 * Pairs keys with members for the wheel document and looks up a slot's count and weight by level.
 * Both lookups cap the level through GetTopLevel, so the length of `count` sets the top level for
 * both lists.
 */
#include "scheme/config/features/WheelData.h"

#include <algorithm>

#include "core/json/RecordFormatter.h"

namespace zelkor {

int WheelSlotData::GetTopLevel() const
{
    // The size becomes an int before the subtraction, so an empty list gives -1 instead of
    // wrapping round.
    return int(count->size()) - 1;
}

int WheelSlotData::GetCount(int level) const
{
    // With the counts {1, 2, 5}, level 7 is capped to 2 and gives 5. Only the upper end is capped,
    // so the level must not be negative.
    return count->at(std::min(level, GetTopLevel()));
}

int WheelSlotData::GetWeight(int level) const
{
    // The cap comes from `count`, so `weight` needs at least as many entries.
    return weight->at(std::min(level, GetTopLevel()));
}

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
