#include "host/system/Disk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zelkor {
namespace {

void Check(ssize_t result, std::string_view action, const std::filesystem::path& path)
{
    if (result < 0)
        throw DiskError(action, path, errno);
}

} // namespace

DiskError::DiskError(std::string_view action, const std::filesystem::path& path, int number)
    : Error("Cannot {} {}: {}", action, path.c_str(), std::strerror(number)), reason(std::strerror(number))
{
}

Disk& Disk::Real()
{
    static Disk disk;
    return disk;
}

void Disk::Replace(const std::filesystem::path& file, std::string_view bytes)
{
    Put(file, bytes, &Disk::Rename, "replace");
}

void Disk::Create(const std::filesystem::path& file, std::string_view bytes)
{
    // A second link rather than a rename, which would replace whatever holds the name.
    Put(file, bytes, &Disk::Link, "create");
}

void Disk::Put(const std::filesystem::path& file, std::string_view bytes, Placing place, std::string_view action)
{
    const auto draft = std::filesystem::path(file).concat(".tmp");
    try {
        // The draft is made afresh, so that whatever was left or planted under its name, a link above all, leads the
        // bytes nowhere else. Removing a link leaves what it points to alone.
        unlink(draft.c_str());
        WriteAndSync(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, bytes);
        Check((this->*place)(draft.c_str(), file.c_str()), action, file);
    } catch (const Error&) {
        unlink(draft.c_str());
        throw;
    }
    // Linked, the draft still holds its own name.
    unlink(draft.c_str());
    // The new name lasts only once its folder is on disk too.
    WriteAndSync(file.parent_path(), O_RDONLY | O_DIRECTORY, {});
}

void Disk::WriteAndSync(const std::filesystem::path& path, int flags, std::string_view bytes)
{
    const int descriptor = Open(path.c_str(), flags);
    Check(descriptor, "open", path);
    try {
        while (!bytes.empty()) {
            const ssize_t written = Write(descriptor, bytes);
            if (written < 0 && errno == EINTR)
                continue;
            Check(written, "write", path);
            bytes.remove_prefix(written);
        }
        Check(Sync(descriptor), "sync", path);
    } catch (const Error&) {
        Close(descriptor);
        throw;
    }
    Check(Close(descriptor), "close", path);
}

int Disk::Open(const char* path, int flags)
{
    return open(path, flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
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
    return link(from, to);
}

} // namespace zelkor
