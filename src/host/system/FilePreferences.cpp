#include "host/system/FilePreferences.h"

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "host/system/HostJson.h"

namespace zelkor {
namespace {

/// Where the text is kept aside already, as a file of its own and no link, if anywhere.
std::optional<std::filesystem::path> KeptAlready(const std::filesystem::path& file, std::string_view text)
{
    for (int number = 1;; ++number) {
        const auto place = Disk::AsideName(file, number);
        const auto status = std::filesystem::symlink_status(place);
        if (!std::filesystem::exists(status))
            return std::nullopt;
        if (std::filesystem::is_regular_file(status) && files::Read(place) == text)
            return place;
    }
}

void SetAside(Disk& disk, const std::filesystem::path& file, std::string_view why)
{
    const auto place = disk.SetAside(file);
    Log::Warning("{} {} and was set aside as {}", file.c_str(), why, place.filename().c_str());
}

} // namespace

FilePreferences::FilePreferences(const std::filesystem::path& folder, Disk& disk,
                                 const std::set<std::string>& deletable)
    : disk(disk), file(folder / "prefs.json"), backup(folder / "prefs.json.bak")
{
    // Both are read before either is touched, so that a file which is not ours to read stops the game with nothing
    // moved: read as damaged, it would be set aside, and the player would start again from nothing.
    const auto fileText = files::ReadIfPresent(file);
    const auto backupText = files::ReadIfPresent(backup);
    saved = Parse(file, fileText);
    unchecked = saved.value_or(PreferenceValues());
    const auto backupValues = Parse(backup, backupText);
    earlier = backupValues.value_or(PreferenceValues());
    for (const std::string& key : deletable)
        earlier.erase(key);
    if (saved)
        TakeWhatTheFileLacks();
    else if (backupValues) {
        saved = earlier;
        isFileInDoubt = true;
    }
    values = saved.value_or(PreferenceValues());
}

std::optional<PreferenceValues> FilePreferences::Parse(const std::filesystem::path& path,
                                                       const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    auto stored = ParsePreferences(*text);
    if (!stored) {
        SetAside(disk, path, "cannot be read");
        return std::nullopt;
    }
    if (!stored->passedOver.empty()) {
        KeepWhole(path, *text, stored->passedOver);
        // Both files are written afresh at the next flush, so that the next start keeps no second copy.
        isFileInDoubt = true;
    }
    return std::move(stored->values);
}

void FilePreferences::KeepWhole(const std::filesystem::path& path, const std::string& text,
                                const std::vector<std::string>& passedOver)
{
    const std::string why = fmt::format("{}", fmt::join(passedOver, "; "));
    // A file that a full disk, or a run cut short, left as it was would otherwise be kept again at every start.
    const auto kept = KeptAlready(path, text);
    try {
        const auto place = kept ? *kept : disk.KeepAside(path, text);
        Log::Error("{} is read without what cannot be taken, and is kept whole as {}: {}", path.c_str(),
                   place.filename().c_str(), why);
    } catch (const Error& error) {
        // A rename needs no room either, and what did read is taken all the same: the next flush writes it anew.
        Log::Error("{} is read without what cannot be taken, and cannot be kept beside it: {}. {}", path.c_str(), why,
                   error.what());
        SetAside(disk, path, "is kept whole");
    }
}

void FilePreferences::TakeWhatTheFileLacks()
{
    int taken = 0;
    for (const auto& [key, value] : earlier)
        taken += saved->try_emplace(key, value).second;
    if (taken == 0)
        return;
    const bool isOne = taken == 1;
    Log::Warning("{} lacks {} that {} holds, and {} taken from there", file.c_str(),
                 isOne ? "an entry" : fmt::format("{} entries", taken), backup.filename().c_str(),
                 isOne ? "it is" : "they are");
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

bool FilePreferences::IsUnchecked(const std::string& key, const PreferenceValues::mapped_type& value) const
{
    const auto found = unchecked.find(key);
    return found != unchecked.end() && found->second == value;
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
            kept.emplace(key, IsUnchecked(key, value) && earlier.contains(key) ? earlier.at(key) : value);
    }
    try {
        disk.Replace(backup, FormatPreferences(kept));
    } catch (const Error& error) {
        if (!std::exchange(isBackupFailing, true))
            Log::Error("The save has no fresh backup until one can be written. {}", error.what());
        return;
    }
    if (std::exchange(isBackupFailing, false))
        Log::Message("The save has a fresh backup again");
}

} // namespace zelkor
