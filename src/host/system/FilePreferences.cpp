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

/// Nothing when there is no text, or when it does not read; such a file is set aside.
std::optional<PreferenceValues> Parse(const std::filesystem::path& file, const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    if (auto values = ParsePreferences(*text))
        return values;
    SetAside(file);
    return std::nullopt;
}

} // namespace

FilePreferences::FilePreferences(const std::filesystem::path& folder, Disk& disk)
    : disk(disk), file(folder / "prefs.json"), backup(folder / "prefs.json.bak")
{
    // Both are read before either is touched, so that a file which is not ours to read stops the game with nothing
    // moved: read as damaged, it would be set aside, and the player would start again from nothing.
    const auto fileText = files::ReadIfPresent(file);
    const auto backupText = files::ReadIfPresent(backup);
    saved = Parse(file, fileText);
    const auto backupValues = Parse(backup, backupText);
    earlier = backupValues.value_or(PreferenceValues());
    if (saved)
        TakeWhatTheFileLacks();
    else if (backupValues) {
        saved = earlier;
        isFileInDoubt = true;
    }
    values = saved.value_or(PreferenceValues());
}

void FilePreferences::TakeWhatTheFileLacks()
{
    int taken = 0;
    for (const auto& [key, value] : earlier)
        taken += saved->try_emplace(key, value).second;
    if (taken == 0)
        return;
    Log::Warning("{} lacks {} entries that {} holds, and they are taken from there", file.c_str(), taken,
                 backup.filename().c_str());
    isFileInDoubt = true;
}

std::optional<std::string> FilePreferences::RestoreBackup(const std::string& key)
{
    const auto found = earlier.find(key);
    if (found == earlier.end() || !std::holds_alternative<std::string>(found->second))
        return std::nullopt;

    // As if it had been read from the file, so that the next backup keeps it rather than what did not read.
    values[key] = (*saved)[key] = found->second;
    isFileInDoubt = true;
    return std::get<std::string>(found->second);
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
        failure.reset();
    } catch (const Error& error) {
        Log::Error("The game was not saved. {}", error.what());
        const auto* diskError = dynamic_cast<const DiskError*>(&error);
        failure = diskError ? diskError->reason : error.what();
    }
}

void FilePreferences::BackUp()
{
    if (!saved)
        return;
    // From memory rather than from the file, which may have been damaged since it was read. What has been deleted
    // since is left out, or the next start would take it back from here.
    PreferenceValues kept;
    for (const auto& [key, value] : *saved) {
        if (values.contains(key))
            kept.emplace(key, value);
    }
    try {
        disk.Replace(backup, FormatPreferences(kept));
    } catch (const Error& error) {
        Log::Warning("The save has no fresh backup. {}", error.what());
    }
}

} // namespace zelkor
