#pragma once

#include <cstdint>

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// One sector of the wheel. It gives an item, or as "extra" raises the level of other slots.
struct WheelSlotData {
    bool IsItem() const { return give != "extra"; }
    int GetTopLevel() const;
    /// A level past the top, as one saved under an earlier document may be, counts as the top.
    int GetCount(int level) const;
    int GetWeight(int level) const;

    NullableText give;
    /// Both by the slot's level, from 0.
    NullableList<int> count;
    NullableList<int> weight;
    /// 0xRRGGBB.
    std::uint32_t color = 0;

    static const RecordFormatter<WheelSlotData> kFormatter;
};

/// The document "wheel": the wheel of fortune.
struct WheelData : VersionedConfig {
    int minLevel = 18;
    /// A day's series is the free spins, then those that cost an advertisement.
    int freeSpins = 1;
    int adSpins = 5;
    /// How many of a player's first spins, and of the first ad spins, cannot land on "extra".
    int extraFreeSpins = 1;
    NullableText infoUrl;
    NullableList<WheelSlotData> slots;

    static const RecordFormatter<WheelData> kFormatter;
};

} // namespace zelkor
