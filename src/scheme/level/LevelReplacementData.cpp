/*
 * Ties the JSON keys of the replacement levels to the map of levels and the inherited version.
 */
#include "scheme/level/LevelReplacementData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<LevelReplacementData> LevelReplacementData::kFormatter = {
    {"levels", &LevelReplacementData::levels},
    {"version", &LevelReplacementData::version},
};

} // namespace zelkor
