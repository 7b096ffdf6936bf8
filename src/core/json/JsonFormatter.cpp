/*
 * Holds the JSON forms of texts and dates, and the reading that enumerations share. Bad input ends
 * in the reader's Fail, which throws, so the lines after such a call see only good values.
 */
#include "core/json/JsonFormatter.h"

#include <algorithm>

#include "core/json/IsoDate.h"

namespace zelkor {

void JsonFormatter<std::string>::Serialize(JsonWriter& writer, const std::string& value)
{
    writer.WriteString(value);
}

void JsonFormatter<std::string>::Deserialize(JsonReader& reader, std::string& value)
{
    // On null the value stays as it was handed in.
    if (!reader.TryReadNull())
        value = reader.ReadString();
}

void JsonFormatter<DateTime>::Serialize(JsonWriter& writer, const DateTime& value)
{
    writer.WriteString(FormatIsoDate(value));
}

void JsonFormatter<DateTime>::Deserialize(JsonReader& reader, DateTime& value)
{
    const std::string text = reader.ReadString();
    const auto time = ParseIsoDate(text);
    if (!time)
        reader.Fail("invalid datetime format. value:" + text);
    value = *time;
}

int ReadEnumeration(JsonReader& reader, std::span<const std::string_view> names)
{
    // Enumerations are written as numbers but may also be read by name. A name becomes its
    // position, so the names must stand in the order of the values.
    if (reader.Peek() != JsonReader::Kind::String)
        return reader.ReadInt();

    const std::string name = reader.ReadString();
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        reader.Fail(fmt::format("\"{}\" is no member of the enumeration", name));
    return static_cast<int>(found - names.begin());
}

} // namespace zelkor
