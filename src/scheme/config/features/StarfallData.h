#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// One item, to be had once the event's stars reach `stars`.
struct StarfallPrizeData {
    /// The item's id and count; an empty id and 0 when no count is above 0.
    std::pair<std::string, int> GetPrize() const;

    int stars = 0;
    int bucks = 0;
    int lightning = 0;
    int warehouse = 0;
    int lifes = 0;
    int rotator = 0;

    static const RecordFormatter<StarfallPrizeData> kFormatter;
};

/// The document "starfall": the star-collecting event.
struct StarfallData : VersionedConfig {
    int minLevel = 30;
    /// In an adventure that ends, the event starts only while this many levels remain.
    int levelReserve = 30;
    /// Taken by the level number, modulo the length.
    NullableList<int> starsOnLevel = {4, 3, 2};
    /// Prize sets by name, each in the order of winning. A new event takes the first set.
    NullableMap<std::vector<StarfallPrizeData>> prizes = kEmpty;

    static const RecordFormatter<StarfallData> kFormatter;
};

} // namespace zelkor
