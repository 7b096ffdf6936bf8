#include "host/system/FilePreferences.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "host/system/HostJson.h"

namespace zelkor {
namespace {

void SetAside(const std::filesystem::path& file)
{
    std::filesystem::path place;
    for (int number = 1; place.empty() || std::filesystem::exists(place); ++number)
        place = fmt::format("{}.damaged-{}", file.c_str(), number);
    std::filesystem::rename(file, place);
    Log::Warning("{} cannot be read and was set aside as {}", file.c_str(), place.filename().c_str());
}

std::optional<PreferenceValues> Load(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return std::nullopt;
    if (const auto text = files::Read(file)) {
        if (auto values = ParsePreferences(*text))
            return values;
    }
    SetAside(file);
    return std::nullopt;
}

} // namespace

FilePreferences::FilePreferences(const std::filesystem::path& folder, Disk& disk)
    : disk(disk), file(folder / "prefs.json"), backup(folder / "prefs.json.bak"), saved(Load(file))
{
    if (!saved) {
        saved = Load(backup);
        isFileInDoubt = saved.has_value();
    }
    values = saved.value_or(PreferenceValues());
}

void FilePreferences::Flush()
{
    if (!isFileInDoubt && (saved ? values == *saved : values.empty()))
        return;

    BackUp();
    try {
        isFileInDoubt = true;
        disk.Replace(file, FormatPreferences(values));
        saved = values;
        isFileInDoubt = false;
    } catch (const Error& error) {
        Log::Error("The game was not saved. {}", error.what());
    }
}

void FilePreferences::BackUp()
{
    try {
        // From memory rather than from the file, which may have been damaged since it was read.
        if (saved)
            disk.Replace(backup, FormatPreferences(*saved));
    } catch (const Error& error) {
        Log::Warning("The save has no fresh backup. {}", error.what());
    }
}

} // namespace zelkor
