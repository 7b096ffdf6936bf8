#pragma once

#include "core/json/Record.h"

namespace zelkor {

/// The saved state "storage": the player's count of each item, by id. An absent id counts 0.
struct ProfileItemsData {
    NullableMap<int> storage = kEmpty;

    static const RecordFormatter<ProfileItemsData> kFormatter;
};

} // namespace zelkor
