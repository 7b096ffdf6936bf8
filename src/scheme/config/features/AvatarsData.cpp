/*
 * Pairs keys with members for the avatars document, whose "collections" map holds one small record
 * per collection.
 */
#include "scheme/config/features/AvatarsData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// The record has no name of its own: the key of the map that holds it is the collection's name.
const RecordFormatter<AvatarCollectionData> AvatarCollectionData::kFormatter = {
    {"color", &AvatarCollectionData::color},
};

// With the default keysOnLevel of {2, 3}, the level number 31 gives 31 % 2 = 1 and so 3 keys, and
// 30 gives 2.
const RecordFormatter<AvatarsData> AvatarsData::kFormatter = {
    {"pool", &AvatarsData::pool},
    {"partsToOpen", &AvatarsData::partsToOpen},
    {"keysToOpen", &AvatarsData::keysToOpen},
    {"duplicatesToOpen", &AvatarsData::duplicatesToOpen},
    {"minLevel", &AvatarsData::minLevel},
    {"keysOnLevel", &AvatarsData::keysOnLevel},
    {"levelReserve", &AvatarsData::levelReserve},
    {"remoteFolder", &AvatarsData::remoteFolder},
    {"collections", &AvatarsData::collections},
    {"events", &AvatarsData::events},
    {"cycleEvents", &AvatarsData::cycleEvents},
    {"version", &AvatarsData::version},
};

} // namespace zelkor
