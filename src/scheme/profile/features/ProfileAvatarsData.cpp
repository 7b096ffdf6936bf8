/*
 * Ties the keys of the avatar event's state to their fields: the counts are maps by collection or
 * avatar, beside the running collection and two positions that start at -1.
 */
#include "scheme/profile/features/ProfileAvatarsData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<ProfileAvatarsData> ProfileAvatarsData::kFormatter = {
    {"duplicates", &ProfileAvatarsData::duplicates},
    {"keys", &ProfileAvatarsData::keys},
    {"parts", &ProfileAvatarsData::parts},
    {"startCount", &ProfileAvatarsData::startCount},
    {"started", &ProfileAvatarsData::started},
    {"activeCollection", &ProfileAvatarsData::activeCollection},
    {"lastActiveIndex", &ProfileAvatarsData::lastActiveIndex},
    {"lastCycleIndex", &ProfileAvatarsData::lastCycleIndex},
};

} // namespace zelkor
