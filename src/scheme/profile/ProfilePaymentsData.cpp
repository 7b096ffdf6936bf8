/*
 * Ties the list of taken packs, and each pack's id and time, to their JSON keys.
 */
#include "scheme/profile/ProfilePaymentsData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// A new record starts with the current time, so only the `time` key carries the real one across a
// restart.
const RecordFormatter<PurchaseHistoryData> PurchaseHistoryData::kFormatter = {
    {"packId", &PurchaseHistoryData::packId},
    {"time", &PurchaseHistoryData::time},
};

const RecordFormatter<ProfilePaymentsData> ProfilePaymentsData::kFormatter = {
    {"purchases", &ProfilePaymentsData::purchases},
};

} // namespace zelkor
