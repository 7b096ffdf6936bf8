#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// The document "piggy": how the piggy bank fills as adventure levels are won.
struct PiggyData : VersionedConfig {
    int minLevel = 24;
    int bucksPerLevel = 30;
    /// Only the first filling starts from this; later ones start from 0.
    int startBucks = 290;
    int maxBucks = 580;
    int buyFromBucks = 290;

    static const RecordFormatter<PiggyData> kFormatter;
};

} // namespace zelkor
