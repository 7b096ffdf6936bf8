/*
 * Ties the keys of the star event's state to their fields; `stars` and `viewedStars` have separate
 * keys, so progress not yet shown can be told apart after loading.
 */
#include "scheme/profile/features/ProfileStarfallData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<ProfileStarfallData> ProfileStarfallData::kFormatter = {
    {"started", &ProfileStarfallData::started},         {"prizesType", &ProfileStarfallData::prizesType},
    {"startCount", &ProfileStarfallData::startCount},   {"stars", &ProfileStarfallData::stars},
    {"viewedStars", &ProfileStarfallData::viewedStars}, {"receivedPrizes", &ProfileStarfallData::receivedPrizes},
};

} // namespace zelkor
