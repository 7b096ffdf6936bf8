#pragma once

#include <filesystem>
#include <string_view>

#include <sys/types.h>

#include "engine/base/Error.h"
#include "engine/io/Folder.h"

namespace zelkor {

/// A system call on a file that failed. The reason is the system's own words, without the file.
class DiskError final : public Error {
public:
    DiskError(std::string_view action, const std::filesystem::path& path, int number);
    DiskError(std::string_view action, const std::filesystem::path& path, std::string reason);

    const std::string reason;
};

/// Writes files that a crash or a power cut cannot leave half done, through no link planted in their place. Every file
/// that the game replaces goes through here. A folder that stands where a draft is written is set aside whole, since
/// what it holds is not the game's to remove; a file or a link there is removed. Each system call is a function of its
/// own, so that a test can make any one of them fail.
class Disk {
public:
    virtual ~Disk() = default;

    static Disk& Real();

    /// Leaves the old file or the new one, whole, and writes through no link in the file's place. A failure is an
    /// error.
    void Replace(const std::filesystem::path& file, std::string_view bytes);
    /// The same for a name in a folder held open, which the file stays in whatever takes the folder's place meanwhile.
    void Replace(const Folder& folder, const std::filesystem::path& name, std::string_view bytes);
    /// The same for a name that nothing holds, not even a link: it never takes the place of what is there.
    void Create(const std::filesystem::path& file, std::string_view bytes);
    /// Gives a file that holds the bytes a second name, which replacing the file leaves as it is: a link, which needs
    /// no room even on a full disk, or where the system has no links, a copy made as Create makes one.
    void Keep(const std::filesystem::path& file, const std::filesystem::path& name, std::string_view bytes);

    /// A name that what stands at the path is set aside or kept under: the path, ".damaged-" and the number, from 1.
    static std::filesystem::path AsideName(const std::filesystem::path& path, int number);
    /// Gives whatever stands at the path, a file or a folder, the first of those names that nothing holds, and returns
    /// it. It never takes the place of what holds a name. A failure is an error.
    std::filesystem::path SetAside(const std::filesystem::path& path);
    /// Keeps the file, which holds the bytes, as Keep does, under the first of those names that nothing holds, and
    /// returns it.
    std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view bytes);

protected:
    virtual int Open(const char* path, int flags);
    virtual ssize_t Write(int descriptor, std::string_view bytes);
    virtual int Sync(int descriptor);
    virtual int Close(int descriptor);
    virtual int Rename(const char* from, const char* to);
    virtual int Link(const char* from, const char* to);
    /// A rename that fails, with EEXIST, rather than take the place of whatever holds the name.
    virtual int RenameNoReplace(const char* from, const char* to);

private:
    /// A name in a folder held open, or a path of its own in the folder AT_FDCWD.
    struct Place {
        int folder;
        std::filesystem::path folderPath;
        std::filesystem::path name;

        std::filesystem::path Shown() const { return folderPath / name; }
    };

    /// How a finished draft takes the file's name. Only a file named by a path is created.
    enum class Placing { Replace, Create };

    /// Writes a draft beside the file, then gives the draft the file's name.
    void PutAt(const Place& file, std::string_view bytes, Placing placing);
    /// Makes room for the draft of the file.
    void Clear(const Place& draft, const Place& file);
    /// Gives the draft the file's name, or fails where anything holds it already.
    int CreateAt(const Place& draft, const Place& file);
    /// Gives what stands at the place the first name to set it aside under that nothing holds, or fails.
    int SetAsideAt(const Place& what, Place& aside);
    void WriteAndSync(const Place& file, int flags, std::string_view bytes);
    /// A file named by a path goes through the calls above; one in a folder held open has no path to give them.
    int OpenAt(const Place& file, int flags);
    int RenameAt(const Place& from, const Place& to);
    int RenameNoReplaceAt(const Place& from, const Place& to);
    int LinkAt(const Place& from, const Place& to);
};

} // namespace zelkor
