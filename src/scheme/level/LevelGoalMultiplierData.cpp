/*
 * Ties the JSON keys of the goal multipliers to their members in two tables, one for a single
 * range and one for the document, whose version comes from VersionedConfig.
 */
#include "scheme/level/LevelGoalMultiplierData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<LevelGoalMultiplierData::MultiplierRange> LevelGoalMultiplierData::MultiplierRange::kFormatter = {
    {"first", &MultiplierRange::first},
    {"last", &MultiplierRange::last},
    {"multiplier", &MultiplierRange::multiplier},
};

const RecordFormatter<LevelGoalMultiplierData> LevelGoalMultiplierData::kFormatter = {
    {"ranges", &LevelGoalMultiplierData::ranges},
    {"version", &LevelGoalMultiplierData::version},
};

} // namespace zelkor
