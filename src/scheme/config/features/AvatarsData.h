#pragma once

#include <cstdint>

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// Twelve avatars, named by the collection's name and the numbers 1 to 12.
struct AvatarCollectionData {
    /// 0xRRGGBB.
    std::uint32_t color = 0;

    static const RecordFormatter<AvatarCollectionData> kFormatter;
};

/// The document "avatars": the avatar collection event.
struct AvatarsData : VersionedConfig {
    /// By the number of avatars open: how many of the player's shuffled order a chest may draw from.
    NullableList<int> pool = {1, 2, 4, 5, 7, 8, 9, 10, 11, 12};
    int partsToOpen = 3;
    int keysToOpen = 10;
    int duplicatesToOpen = 5;
    int minLevel = 30;
    /// Taken by the level number, modulo the length.
    NullableList<int> keysOnLevel = {2, 3};
    /// In an adventure that ends, the event starts only while this many levels remain.
    int levelReserve = 30;
    NullableText remoteFolder;
    NullableMap<AvatarCollectionData> collections;
    /// The collections of the first events, and those that then take turns for good.
    NullableList<std::string> events;
    NullableList<std::string> cycleEvents;

    static const RecordFormatter<AvatarsData> kFormatter;
};

} // namespace zelkor
