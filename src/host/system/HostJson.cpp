/*
 * Converts preferences to JSON text and back, and lays a deployment file's settings over a
 * Deployment. Preferences are read leniently: an entry of another kind is noted and passed over,
 * and malformed text gives no result instead of an error. The deployment file is read strictly, so
 * an unknown name or a value that is not a text ends in an error for the caller.
 */
#include "host/system/HostJson.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "engine/io/Files.h"

namespace zelkor {

namespace {

/// Nothing for a value that is neither a text nor an integer, which is passed over whole.
std::optional<PreferenceValues::mapped_type> ReadValue(JsonReader& reader)
{
    const auto kind = reader.Peek();
    if (kind == JsonReader::Kind::String)
        return reader.ReadString();
    // The number is read again from a copy, so that one with a fraction fails there and the object reads on.
    JsonReader number = reader;
    // Moves the caller's reader past the whole value whatever its kind, so its next NextKey finds
    // the following member even when the copy fails on a number such as 1.5.
    reader.Skip();
    if (kind != JsonReader::Kind::Number)
        return std::nullopt;
    try {
        return number.ReadInt();
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<StoredPreferences> ParsePreferences(std::string_view text)
{
    try {
        StoredPreferences stored;
        JsonReader reader(text);
        reader.BeginObject();
        while (const auto key = reader.NextKey()) {
            auto value = ReadValue(reader);
            // Asked before the insertion below, after which the key would be there in any case.
            const bool isAgain = stored.values.contains(*key);
            if (!value) {
                // An earlier copy that reads stays.
                stored.passedOver.push_back(fmt::format("\"{}\" {}holds neither a text nor an integer", *key,
                                                        isAgain ? "is written again further on, and there " : ""));
                continue;
            }
            if (isAgain)
                stored.passedOver.push_back(fmt::format("\"{}\" is written again further on", *key));
            // The later value wins, even with another type: {"a":1,"a":"x"} leaves "x" and one
            // note, while {"a":1,"a":null} keeps 1.
            stored.values.insert_or_assign(*key, std::move(*value));
        }
        // Anything after the closing brace throws, which discards the entries already read.
        reader.ExpectEnd();
        return stored;
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string FormatPreferences(const PreferenceValues& values)
{
    JsonWriter writer(JsonWriter::Style::Indented);
    writer.BeginObject();
    // The map iterates in key order, so equal values give equal text.
    for (const auto& [key, value] : values) {
        writer.WriteKey(key);
        if (const auto* text = std::get_if<std::string>(&value))
            writer.WriteString(*text);
        else
            writer.WriteInt(std::get<int>(value));
    }
    writer.EndObject();
    return writer.TakeText();
}

void ReadDeployment(const std::filesystem::path& file, Deployment& deployment)
{
    // Each name points into the caller's deployment, so the loop writes straight through and a
    // member the file leaves out keeps its value.
    const std::map<std::string_view, std::string*> members = {
        {"apiServer", &deployment.apiServer},           {"statisticsServer", &deployment.statisticsServer},
        {"remoteConfig", &deployment.remoteConfig},     {"testLevelServer", &deployment.testLevelServer},
        {"privacyPage", &deployment.privacyPage},       {"supportMail", &deployment.supportMail},
        {"storeSite", &deployment.storeSite},           {"storePackageId", &deployment.storePackageId},
        {"attributionKey", &deployment.attributionKey}, {"attributionSecret", &deployment.attributionSecret},
    };

    const auto text = files::ReadRequired(file, "the deployment file");
    JsonReader reader(text, file.native());
    reader.BeginObject();
    while (const auto key = reader.NextKey()) {
        // A misspelt name would otherwise turn its service off without a word.
        if (!members.contains(*key))
            reader.Fail(fmt::format("unknown setting \"{}\"", *key));
        *members.at(*key) = reader.ReadString();
    }
    reader.ExpectEnd();
}

} // namespace zelkor
