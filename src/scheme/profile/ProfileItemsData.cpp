/*
 * Ties the map of item counts to its one JSON key.
 */
#include "scheme/profile/ProfileItemsData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<ProfileItemsData> ProfileItemsData::kFormatter = {
    {"storage", &ProfileItemsData::storage},
};

} // namespace zelkor
