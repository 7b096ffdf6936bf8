#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonFormatter.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

/// A duration that is written as text: "1d2h3m4s".
struct CalendarSpan {
    /// Never fails: what cannot be read counts as nothing. A "-" anywhere makes the whole negative.
    static CalendarSpan FromString(std::string_view text);

    /// In whole seconds.
    static std::string GetString(TimeSpan span);
    std::string ToString() const { return GetString(value); }

    bool operator==(const CalendarSpan&) const = default;

    TimeSpan value{};
};

/// A document may leave a span out, but one that it gives as null is malformed.
template <>
void JsonFormatter<Nullable<CalendarSpan>>::Deserialize(JsonReader& reader, Nullable<CalendarSpan>& value);

} // namespace zelkor
