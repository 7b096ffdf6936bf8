#pragma once

#include <filesystem>

#include "host/system/Disk.h"
#include "host/system/MemoryPreferences.h"

namespace zelkor {

/// Preferences in prefs.json, a JSON object of key to value. What a flush replaces stays as prefs.json.bak. A file that
/// does not read is set aside under a name of its own, and the backup is used.
class FilePreferences final : public MemoryPreferences {
public:
    /// It is an error when a damaged file cannot be set aside, since a flush would then destroy it.
    explicit FilePreferences(const std::filesystem::path& folder, Disk& disk = Disk::Real());

    void Flush() override;

private:
    void BackUp();

    Disk& disk;
    const std::filesystem::path file;
    const std::filesystem::path backup;
    /// What was last read or flushed.
    std::optional<PreferenceValues> saved;
    /// The file may differ from `saved`: it was lost, or a flush failed on its way.
    bool isFileInDoubt = false;
};

} // namespace zelkor
