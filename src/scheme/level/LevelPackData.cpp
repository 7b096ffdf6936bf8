/*
 * Ties a level pack's JSON keys to its levels and its inherited version.
 */
#include "scheme/level/LevelPackData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<LevelPackData> LevelPackData::kFormatter = {
    {"levels", &LevelPackData::levels},
    {"version", &LevelPackData::version},
};

} // namespace zelkor
