/*
 * Pairs keys with members for the piggy bank document.
 */
#include "scheme/config/features/PiggyData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// By the defaults, the first filling needs 10 wins from 290 to 580 at 30 a level, and a later one
// 20 wins from 0.
const RecordFormatter<PiggyData> PiggyData::kFormatter = {
    {"minLevel", &PiggyData::minLevel},         {"bucksPerLevel", &PiggyData::bucksPerLevel},
    {"startBucks", &PiggyData::startBucks},     {"maxBucks", &PiggyData::maxBucks},
    {"buyFromBucks", &PiggyData::buyFromBucks}, {"version", &PiggyData::version},
};

} // namespace zelkor
