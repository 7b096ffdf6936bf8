/*
 * Builds a JSON object as text, one pair at a time. Each Add turns its value into JSON and ends in
 * Append. Bool, int and date go there directly and stay bare, while the other numbers pass through
 * the string overload and come out quoted.
 */
#include "services/stats/PackageReceiver.h"

#include "core/json/JsonUtils.h"
#include "core/utils/TimeExtensions.h"

namespace zelkor {
namespace {

constexpr std::size_t kInitialCapacity = 100;

} // namespace

PackageReceiver::PackageReceiver()
{
    text.reserve(kInitialCapacity);
}

void PackageReceiver::Add(std::string_view name, bool value)
{
    Append(name, value ? "true" : "false");
}

void PackageReceiver::Add(std::string_view name, int value)
{
    Append(name, std::to_string(value));
}

void PackageReceiver::Add(std::string_view name, std::int64_t value)
{
    Add(name, std::to_string(value));
}

void PackageReceiver::Add(std::string_view name, float value)
{
    Add(name, fmt::format("{}", value));
}

void PackageReceiver::Add(std::string_view name, double value)
{
    Add(name, fmt::format("{}", value));
}

void PackageReceiver::Add(std::string_view name, DateTime value)
{
    Append(name, std::to_string(TimeExtensions::ToUnixMilliseconds(value)));
}

void PackageReceiver::Add(std::string_view name, const std::string& value)
{
    // SerializeString has to supply the quotes, since Append adds none around a value.
    Append(name, JsonUtils::SerializeString(value));
}

void PackageReceiver::Append(std::string_view name, std::string_view json)
{
    // Adding a = 1 and then b = true leaves {"a":1,"b":true, and GetString closes the brace on a
    // copy. Names go in unescaped, so they must hold no quotes or backslashes.
    text += text.empty() ? "{\"" : ",\"";
    text.append(name).append("\":").append(json);
}

} // namespace zelkor
