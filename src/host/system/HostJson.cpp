#include "host/system/HostJson.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "engine/io/Files.h"

namespace zelkor {

std::optional<PreferenceValues> ParsePreferences(std::string_view text)
{
    try {
        PreferenceValues values;
        JsonReader reader(text);
        reader.BeginObject();
        while (const auto key = reader.NextKey()) {
            if (reader.Peek() == JsonReader::Kind::String)
                values[*key] = reader.ReadString();
            else
                values[*key] = reader.ReadInt();
        }
        reader.ExpectEnd();
        return values;
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string FormatPreferences(const PreferenceValues& values)
{
    JsonWriter writer(JsonWriter::Style::Indented);
    writer.BeginObject();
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
    const std::map<std::string_view, std::string*> members = {
        {"apiServer", &deployment.apiServer},           {"statisticsServer", &deployment.statisticsServer},
        {"remoteConfig", &deployment.remoteConfig},     {"testLevelServer", &deployment.testLevelServer},
        {"privacyPage", &deployment.privacyPage},       {"supportMail", &deployment.supportMail},
        {"storeSite", &deployment.storeSite},           {"storePackageId", &deployment.storePackageId},
        {"attributionKey", &deployment.attributionKey}, {"attributionSecret", &deployment.attributionSecret},
    };

    const auto text = files::Read(file);
    if (!text)
        throw Error("Cannot read the deployment file {}", file.c_str());

    JsonReader reader(*text, file.native());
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
