#pragma once

#include <optional>
#include <string>

#include "engine/base/Service.h"

namespace zelkor {

/// The store of texts and integers that outlives the process. Changes stay in memory until Flush.
class Preferences : public Service<Preferences> {
public:
    virtual bool HasKey(const std::string& key) const = 0;

    /// Nothing when the key is absent or holds the other kind of value.
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;

    virtual void SetString(const std::string& key, std::string value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    /// For a text under the key that does not read: puts back the one that the backup holds, and returns it. Nothing
    /// when the backup holds no text there, and then the value stays as it is.
    virtual std::optional<std::string> RestoreBackup(const std::string& key) = 0;

    /// Says that the text or number under the key was read and holds what it should. Until then, an entry as it was
    /// read from the disk never takes the place of the backup's copy, which may be the only one that reads.
    virtual void Vouch(const std::string& key) = 0;

    /// Puts the changes on disk, all or none. A failure is logged, and the next flush tries again.
    virtual void Flush() = 0;
    /// Why the changes do not reach the disk, in the system's words: from a flush that fails until one succeeds.
    virtual std::optional<std::string> FlushFailure() const = 0;
};

} // namespace zelkor
