#pragma once

#include <filesystem>

#include "engine/io/Disk.h"
#include "host/system/MemoryPreferences.h"

namespace zelkor {

/// Preferences in prefs.json, a JSON object of key to value. What a flush replaces stays as prefs.json.bak. A file that
/// does not read is set aside under a name of its own, and the backup is used. The game never writes an entry and
/// then drops it unasked, so one that the backup holds and the file lacks is taken from the backup.
class FilePreferences final : public MemoryPreferences {
public:
    /// It is an error when either file is there but cannot be read, which leaves both as they were, and when a damaged
    /// file cannot be set aside, since a flush would then destroy it.
    explicit FilePreferences(const std::filesystem::path& folder, Disk& disk = Disk::Real());

    std::optional<std::string> RestoreBackup(const std::string& key) override;
    void Flush() override;
    std::optional<std::string> FlushFailure() const override { return failure; }

private:
    void TakeWhatTheFileLacks();
    void BackUp();

    Disk& disk;
    const std::filesystem::path file;
    const std::filesystem::path backup;
    /// What was last read or flushed, with what was taken from the backup.
    std::optional<PreferenceValues> saved;
    /// What the backup held when it was read.
    PreferenceValues earlier;
    /// The file may differ from `saved`: it was lost, lacked entries, or a flush failed on its way.
    bool isFileInDoubt = false;
    std::optional<std::string> failure;
};

} // namespace zelkor
