#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace zelkor {

/// "2024-03-02T12:00:00", then seven digits of a fraction if there is one, then the zone that the kind calls for.
std::string FormatIsoDate(DateTime time);

/// Reads that form with a fraction of any length, or just its year, month or day. A time with an offset comes back
/// as the same moment in local time.
std::optional<DateTime> ParseIsoDate(std::string_view text);

} // namespace zelkor
