#pragma once

#include "core/json/Record.h"
#include "engine/time/Clock.h"

namespace zelkor {

struct PurchaseHistoryData {
    NullableText packId;
    DateTime time = Clock::UtcNow();

    static const RecordFormatter<PurchaseHistoryData> kFormatter;
};

/// The saved state "payments": every pack that the player has taken, in order.
struct ProfilePaymentsData {
    NullableList<PurchaseHistoryData> purchases = kEmpty;

    static const RecordFormatter<ProfilePaymentsData> kFormatter;
};

} // namespace zelkor
