/*
 * Ties the four stored values of the piggy bank to their keys; what the getters work out has no
 * key here.
 */
#include "scheme/profile/features/ProfilePiggyData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<ProfilePiggyData> ProfilePiggyData::kFormatter = {
    {"boughtCounter", &ProfilePiggyData::boughtCounter},
    {"startLevel", &ProfilePiggyData::startLevel},
    {"startBucks", &ProfilePiggyData::startBucks},
    {"lastShowAt", &ProfilePiggyData::lastShowAt},
};

} // namespace zelkor
