#pragma once

#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace zelkor {

/// A point in time that is written as text: "25/12/2024 18:30", or one of the calendar's named dates with an optional
/// offset, "@installDay+2d".
struct CalendarTime {
    static constexpr std::string_view DateTimeFormat = "dd/MM/yyyy HH:mm";

    static CalendarTime FromString(std::string formula) { return {std::move(formula)}; }
    std::string ToString() const { return formula; }

    /// Worked out at each call, since a named date may change. A formula that means nothing is the earliest date.
    DateTime Value() const;

    bool operator==(const CalendarTime&) const = default;

    std::string formula;
};

} // namespace zelkor
