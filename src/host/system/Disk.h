#pragma once

#include <filesystem>
#include <string_view>

#include <sys/types.h>

#include "engine/base/Error.h"

namespace zelkor {

/// A system call on a file that failed. The reason is the system's own words, without the file.
class DiskError final : public Error {
public:
    DiskError(std::string_view action, const std::filesystem::path& path, int number);

    const std::string reason;
};

/// Writes files that a crash or a power cut cannot leave half done. Each system call is a function of its own, so that
/// a test can make any one of them fail.
class Disk {
public:
    virtual ~Disk() = default;

    static Disk& Real();

    /// Leaves the old file or the new one, whole, and writes through no link. A failure is an error.
    void Replace(const std::filesystem::path& file, std::string_view bytes);
    /// The same for a name that nothing holds, not even a link: it never takes the place of what is there.
    void Create(const std::filesystem::path& file, std::string_view bytes);

protected:
    virtual int Open(const char* path, int flags);
    virtual ssize_t Write(int descriptor, std::string_view bytes);
    virtual int Sync(int descriptor);
    virtual int Close(int descriptor);
    virtual int Rename(const char* from, const char* to);
    virtual int Link(const char* from, const char* to);

private:
    using Placing = int (Disk::*)(const char* from, const char* to);
    /// Writes a draft beside the file, then gives the draft the file's name through `place`.
    void Put(const std::filesystem::path& file, std::string_view bytes, Placing place, std::string_view action);
    void WriteAndSync(const std::filesystem::path& path, int flags, std::string_view bytes);
};

} // namespace zelkor
