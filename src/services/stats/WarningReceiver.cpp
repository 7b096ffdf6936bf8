/*
 * Turns each value into text and appends it to the line. Every overload ends in the one for
 * strings, so the skipped fields are tested in a single place.
 */
#include "services/stats/WarningReceiver.h"

#include <algorithm>

#include "core/json/IsoDate.h"
#include "core/logs/Logs.h"

namespace zelkor {

void WarningReceiver::Add(std::string_view name, bool value)
{
    // The std::string is needed: the overloads of this class hide the base's deleted one, so a
    // bare literal would convert to bool and call this method again without end.
    Add(name, std::string(value ? "True" : "False"));
}

void WarningReceiver::Add(std::string_view name, int value)
{
    Add(name, std::to_string(value));
}

void WarningReceiver::Add(std::string_view name, std::int64_t value)
{
    Add(name, std::to_string(value));
}

void WarningReceiver::Add(std::string_view name, float value)
{
    Add(name, fmt::format("{}", value));
}

void WarningReceiver::Add(std::string_view name, double value)
{
    Add(name, fmt::format("{}", value));
}

void WarningReceiver::Add(std::string_view name, DateTime value)
{
    Add(name, FormatIsoDate(value));
}

void WarningReceiver::Add(std::string_view name, const std::string& value)
{
    if (std::ranges::find(skippedFields, name) == skippedFields.end())
        line += fmt::format("/{}:{}", name, value);
}

void WarningReceiver::Log() const
{
    Logs::ShowPopup(line, {}, LogType::Warning);
}

} // namespace zelkor
