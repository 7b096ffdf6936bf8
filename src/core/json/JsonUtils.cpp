/*
 * Connects the header's templates to the places where texts are kept, and lays out JSON text for
 * people. ResourceText, PrefText and RemoteText hand back a text or nothing, and the header's
 * FromText turns nothing into a null value. Indent runs a reader and a writer side by side, with
 * CopyValue recursing through the values, so malformed input throws before any text is returned.
 */
#include "core/json/JsonUtils.h"

#include "core/json/Unicode.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/services/RemoteConfig.h"

namespace zelkor {
namespace {

// Recurses once per level of nesting, which the reader's depth limit keeps within bounds.
void CopyValue(JsonReader& reader, JsonWriter& writer)
{
    switch (reader.Peek()) {
    case JsonReader::Kind::Null:
        reader.Skip();
        writer.WriteNull();
        break;
    case JsonReader::Kind::Bool: writer.WriteBool(reader.ReadBool()); break;
    // Only the value of a number survives, not its spelling: 1e2 comes out as 100.
    case JsonReader::Kind::Number: writer.WriteDouble(reader.ReadDouble()); break;
    case JsonReader::Kind::String: writer.WriteString(reader.ReadString()); break;
    case JsonReader::Kind::Array:
        reader.BeginArray();
        writer.BeginArray();
        while (reader.NextElement())
            CopyValue(reader, writer);
        writer.EndArray();
        break;
    case JsonReader::Kind::Object:
        reader.BeginObject();
        writer.BeginObject();
        while (const auto key = reader.NextRawKey()) {
            // The raw key still has its escapes, and WriteKey would escape their backslashes a
            // second time.
            writer.WriteRawKey(*key);
            CopyValue(reader, writer);
        }
        writer.EndObject();
        break;
    }
}

void AppendAsAscii(std::string& literal, char16_t unit)
{
    const bool isAscii = unit <= '~';
    // The range test must come before the cast, which would cut a unit such as 0x0122 down to
    // 0x22, a quotation mark.
    const std::size_t escape = isAscii ? kEscapedCharacters.find(static_cast<char>(unit)) : std::string_view::npos;
    if (escape != std::string_view::npos)
        literal += {'\\', kEscapeLetters[escape]};
    else if (isAscii && unit >= ' ')
        literal += static_cast<char>(unit);
    else
        literal += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
}

} // namespace

std::string JsonUtils::SerializeString(const NullableText& text)
{
    std::string literal = "\"";
    for (const char16_t unit : unicode::ToUtf16(text.OrEmpty()))
        AppendAsAscii(literal, unit);
    return literal + '"';
}

std::string JsonUtils::Indent(std::string_view json)
{
    JsonReader reader(json);
    JsonWriter writer(JsonWriter::Style::Indented);
    CopyValue(reader, writer);
    // Without this, anything after the first value would be dropped silently.
    reader.ExpectEnd();
    return writer.TakeText();
}

std::optional<std::string> JsonUtils::ResourceText(std::string_view path)
{
    return Resources::ReadText(path);
}

std::vector<std::string> JsonUtils::ResourcePaths(std::string_view folder)
{
    return Resources::ListTexts(folder);
}

std::optional<std::string> JsonUtils::PrefText(const std::string& key)
{
    const Preferences& preferences = Preferences::Get();
    auto text = preferences.GetString(key);
    // A key that exists without a string must not pass for an absent one, or the caller would take
    // it for missing data.
    if (!text && preferences.HasKey(key))
        throw Error("The preference {} holds the number {} where a JSON text belongs", key,
                    preferences.GetInt(key).value_or(0));
    return text;
}

void JsonUtils::SetPrefText(const std::string& key, std::string text)
{
    Preferences::Get().SetString(key, std::move(text));
}

std::optional<std::string> JsonUtils::RemoteText(const std::string& key)
{
    std::string text = RemoteConfig::Get().GetString(key);
    // An empty value counts as absent, so callers turn to their other copy instead of failing to
    // parse it.
    if (text.empty())
        return std::nullopt;
    return text;
}

void JsonUtils::LogUnusableRemote(std::string_view key, std::string_view reason)
{
    Log::Error("The remote copy of {} is not used: {}", key, reason);
}

bool JsonUtils::IsRemoteNewer(std::string_view key, const VersionedConfig& remote, const VersionedConfig& build)
{
    Log::Message("Config {}: remote version {}, build version {}", key, remote.version, build.version);
    return remote.version > build.version;
}

} // namespace zelkor
