#pragma once

#include <filesystem>
#include <set>

#include "engine/io/Disk.h"
#include "host/system/MemoryPreferences.h"

namespace zelkor {

/// Preferences in prefs.json, a JSON object of key to value. What a flush replaces stays as prefs.json.bak. A file that
/// does not read is set aside under a name of its own, and the backup is used; one in which only some entries do not
/// read is kept whole under such a name, and gives the rest. The game never drops an entry unasked, so one that the
/// backup holds and the file lacks is taken from the backup, unless it is one that the game deletes: the backup may be
/// older than the deletion. An entry that the file holds may still be damaged within, so the backup keeps its own copy
/// until the game vouches for the file's or writes another.
class FilePreferences final : public MemoryPreferences {
public:
    /// `deletable` are the keys of the entries that the game deletes. It is an error when either file is there but
    /// cannot be read, which leaves both as they were, and when a damaged file cannot be set aside, since a flush would
    /// then destroy it.
    explicit FilePreferences(const std::filesystem::path& folder, Disk& disk = Disk::Real(),
                             const std::set<std::string>& deletable = {});

    std::optional<std::string> RestoreBackup(const std::string& key) override;
    void Vouch(const std::string& key) override { unchecked.erase(key); }
    void Flush() override;
    std::optional<std::string> FlushFailure() const override { return failure; }

private:
    /// Nothing when there is no text, or when it does not read; such a file is set aside.
    std::optional<PreferenceValues> Parse(const std::filesystem::path& path, const std::optional<std::string>& text);
    /// Keeps the text whole beside its file, for the entries that were passed over in reading it, or else under the
    /// file's own name set aside.
    void KeepWhole(const std::filesystem::path& path, const std::string& text,
                   const std::vector<std::string>& passedOver);
    void TakeWhatTheFileLacks();
    /// Whether the value is the file's own, which nothing has vouched for.
    bool IsUnchecked(const std::string& key, const PreferenceValues::mapped_type& value) const;
    void BackUp();

    Disk& disk;
    const std::filesystem::path file;
    const std::filesystem::path backup;
    /// What was last read or flushed, with what was taken from the backup.
    std::optional<PreferenceValues> saved;
    /// What the backup held when it was read, but for the entries that the game deletes.
    PreferenceValues earlier;
    /// The entries as the file held them, until the game vouches for them.
    PreferenceValues unchecked;
    /// The file may differ from `saved`: it was lost, lacked entries, held some that were passed over, or a flush
    /// failed on its way.
    bool isFileInDoubt = false;
    bool isBackupFailing = false;
    std::optional<std::string> failure;
};

} // namespace zelkor
