/*
 * Puts bytes on disk by writing a draft beside the target, syncing it and only then moving it to
 * the target's name, after which the folder is synced too. Replace lets the move take over an
 * existing name, while Create and the set-aside calls use a move that refuses one. Places named by
 * a path go through the virtual system calls; those in an open folder use the descriptor directly.
 * Helpers returning int report failure through errno, and the public calls turn that into
 * DiskError.
 */
#include "engine/io/Disk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace zelkor {
namespace {

// Only the owner may read or write a new file. The mode counts only when an open creates one.
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

// Reads errno, so it must come straight after the call it judges, before anything else can
// overwrite it.
void Check(ssize_t result, std::string_view action, const std::filesystem::path& path)
{
    if (result < 0)
        throw DiskError(action, path, errno);
}

} // namespace

DiskError::DiskError(std::string_view action, const std::filesystem::path& path, int number)
    : DiskError(action, path, std::strerror(number))
{
}

// The base class is built first and formats the message from the parameter, which is moved into
// the member only afterwards.
DiskError::DiskError(std::string_view action, const std::filesystem::path& path, std::string reason)
    : Error("Cannot {} {}: {}", action, path.c_str(), reason), reason(std::move(reason))
{
}

Disk& Disk::Real()
{
    static Disk disk;
    return disk;
}

void Disk::Replace(const std::filesystem::path& file, std::string_view bytes)
{
    PutAt({AT_FDCWD, {}, file}, bytes, Placing::Replace);
    // The new name lasts only once its folder is on disk too.
    WriteAndSync({AT_FDCWD, {}, file.parent_path()}, O_RDONLY | O_DIRECTORY, {});
}

void Disk::Replace(const Folder& folder, const std::filesystem::path& name, std::string_view bytes)
{
    PutAt({folder.Descriptor(), folder.Path(), name}, bytes, Placing::Replace);
    // An error here comes after the new file has already taken the name, so a caller must not
    // conclude that the old one is still there.
    Check(Sync(folder.Descriptor()), "sync", folder.Path());
}

void Disk::Create(const std::filesystem::path& file, std::string_view bytes)
{
    PutAt({AT_FDCWD, {}, file}, bytes, Placing::Create);
    WriteAndSync({AT_FDCWD, {}, file.parent_path()}, O_RDONLY | O_DIRECTORY, {});
}

void Disk::Keep(const std::filesystem::path& file, const std::filesystem::path& name, std::string_view bytes)
{
    // Any failure leads to a copy. If the name is already held, Create fails on it as well, so
    // nothing is overwritten. The link stays as it was because Replace puts a new file under the
    // old name and never writes into the existing one.
    if (Link(file.c_str(), name.c_str()) != 0) {
        Create(name, bytes);
        return;
    }
    WriteAndSync({AT_FDCWD, {}, name.parent_path()}, O_RDONLY | O_DIRECTORY, {});
}

std::filesystem::path Disk::AsideName(const std::filesystem::path& path, int number)
{
    return fmt::format("{}.damaged-{}", path.c_str(), number);
}

std::filesystem::path Disk::SetAside(const std::filesystem::path& path)
{
    Place aside;
    Check(SetAsideAt({AT_FDCWD, {}, path}, aside), "set aside", path);
    return aside.name;
}

std::filesystem::path Disk::KeepAside(const std::filesystem::path& file, std::string_view bytes)
{
    for (int number = 1;; ++number) {
        const auto name = AsideName(file, number);
        struct stat facts {};
        // Looks at the name itself, so even a link that leads nowhere counts as holding it. With
        // ".damaged-1" held, the result is ".damaged-2". Any failure to look ends the search, and
        // Keep then meets the real error.
        if (lstat(name.c_str(), &facts) == 0)
            continue;
        Keep(file, name, bytes);
        return name;
    }
}

void Disk::PutAt(const Place& file, std::string_view bytes, Placing placing)
{
    // In the same folder as the target, because a rename cannot cross from one file system to
    // another.
    const Place draft{file.folder, file.folderPath, std::filesystem::path(file.name).concat(".tmp")};
    Clear(draft, file);
    try {
        // Must finish, sync included, before the rename; otherwise the name could come to stand
        // for bytes that a power cut loses. The flags insist on a new file, so a draft name taken
        // again since Clear is an error.
        WriteAndSync(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, bytes);
        if (placing == Placing::Replace)
            Check(RenameAt(draft, file), "replace", file.Shown());
        else
            Check(CreateAt(draft, file), "create", file.Shown());
    } catch (const Error&) {
        // The reason is already in the exception, so it does not matter that this call may change
        // errno.
        unlinkat(draft.folder, draft.name.c_str(), 0);
        throw;
    }
}

void Disk::Clear(const Place& draft, const Place& file)
{
    // The draft is made afresh, so that whatever was left or planted under its name, a link above all, leads the bytes
    // nowhere else. Removing a link leaves what it points to alone.
    if (unlinkat(draft.folder, draft.name.c_str(), 0) == 0 || errno != EISDIR)
        return;
    Place aside;
    if (SetAsideAt(draft, aside) != 0)
        throw DiskError("write", file.Shown(),
                        fmt::format("the folder {} stands where the file is written, and cannot be set aside: {}",
                                    draft.Shown().c_str(), std::strerror(errno)));
    Log::Warning("A folder stood where {} is written, and was set aside whole as {}", draft.Shown().c_str(),
                 aside.name.filename().c_str());
}

int Disk::SetAsideAt(const Place& what, Place& aside)
{
    for (int number = 1;; ++number) {
        aside = {what.folder, what.folderPath, AsideName(what.name, number)};
        // Tries to take the name instead of first asking whether it is free. Only a held name
        // leads to the next number; any other error ends the loop, which would otherwise never
        // stop.
        if (CreateAt(what, aside) == 0)
            return 0;
        if (errno != EEXIST)
            return -1;
    }
}

int Disk::CreateAt(const Place& draft, const Place& file)
{
    if (RenameNoReplaceAt(draft, file) == 0)
        return 0;
    // EINVAL is how a file system says that it does not know the flag. Other errors, a held name
    // among them, are final.
    if (errno != EINVAL)
        return -1;
    // A system without that rename may have links, and a second name does not take the place of what holds it either.
    if (LinkAt(draft, file) == 0) {
        // The file has both names for a moment; dropping the draft's completes the move.
        unlinkat(draft.folder, draft.name.c_str(), 0);
        return 0;
    }
    if (errno == EEXIST)
        return -1;
    // With neither, as FAT through FUSE, a plain rename is left, once the name is seen to be free. In the game's own
    // folder only another program could take it in between.
    struct stat facts {};
    // Finding something is turned into EEXIST, the error that SetAsideAt answers with the next
    // number. ENOENT is the one outcome that lets the rename go ahead.
    if (fstatat(draft.folder, file.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0)
        errno = EEXIST;
    if (errno != ENOENT)
        return -1;
    return RenameAt(draft, file);
}

void Disk::WriteAndSync(const Place& file, int flags, std::string_view bytes)
{
    const int descriptor = OpenAt(file, flags);
    Check(descriptor, "open", file.Shown());
    try {
        // A write may take only part: if 4 of 10 bytes go, the next round offers the other 6. With
        // no bytes at all the loop is skipped, which is how a folder is opened just to be synced.
        while (!bytes.empty()) {
            const ssize_t written = Write(descriptor, bytes);
            if (written < 0 && errno == EINTR)
                continue;
            Check(written, "write", file.Shown());
            // A disk that takes nothing would take nothing for ever.
            if (written == 0)
                throw DiskError("write", file.Shown(), "the disk took none of it");
            bytes.remove_prefix(written);
        }
        Check(Sync(descriptor), "sync", file.Shown());
    } catch (const Error&) {
        Close(descriptor);
        throw;
    }
    // Outside the try block, so that a failed close is reported but the descriptor is not closed a
    // second time.
    Check(Close(descriptor), "close", file.Shown());
}

int Disk::OpenAt(const Place& file, int flags)
{
    if (file.folder == AT_FDCWD)
        return Open(file.name.c_str(), flags);
    return openat(file.folder, file.name.c_str(), flags | O_CLOEXEC, kFileMode);
}

int Disk::RenameAt(const Place& from, const Place& to)
{
    // Looking at one side is enough, as callers build both places in the same folder.
    if (from.folder == AT_FDCWD)
        return Rename(from.name.c_str(), to.name.c_str());
    return renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str());
}

int Disk::RenameNoReplaceAt(const Place& from, const Place& to)
{
    if (from.folder == AT_FDCWD)
        return RenameNoReplace(from.name.c_str(), to.name.c_str());
    return renameat2(from.folder, from.name.c_str(), to.folder, to.name.c_str(), RENAME_NOREPLACE);
}

int Disk::LinkAt(const Place& from, const Place& to)
{
    if (from.folder == AT_FDCWD)
        return Link(from.name.c_str(), to.name.c_str());
    return linkat(from.folder, from.name.c_str(), to.folder, to.name.c_str(), 0);
}

int Disk::Open(const char* path, int flags)
{
    // The descriptor is not passed on to programs that the process starts.
    return open(path, flags | O_CLOEXEC, kFileMode);
}

ssize_t Disk::Write(int descriptor, std::string_view bytes)
{
    return write(descriptor, bytes.data(), bytes.size());
}

int Disk::Sync(int descriptor)
{
    return fsync(descriptor);
}

int Disk::Close(int descriptor)
{
    return close(descriptor);
}

int Disk::Rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

int Disk::Link(const char* from, const char* to)
{
    // Fails when the new name exists, which CreateAt relies on when it falls back to links.
    return link(from, to);
}

int Disk::RenameNoReplace(const char* from, const char* to)
{
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

} // namespace zelkor
