/*
 * Reads whole files through POSIX descriptors into strings. Read, ReadIfPresent and ReadRequired
 * differ in what they make of a failure: the first answers nothing, the last throws, and the
 * middle one throws unless the file is absent. They open by way of OpenToRead, then check the open
 * descriptor with fstat and not the path, so that what was checked is what is read. The reason for
 * a failure travels in errno, so nothing that may change it can go between the failing call and
 * strerror.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace zelkor::files {
namespace {

/// An open file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        // A failed open is held as -1 and has nothing to close.
        if (number >= 0)
            close(number);
    }

    int number;
};

/// `name` is the file's path, or what it is for and its path.
[[noreturn]] void RefuseToRead(std::string_view name, std::string_view reason)
{
    throw Error("Cannot read {}: {}", name, reason);
}

/// -1 when there is no such file.
int OpenIfPresent(const std::filesystem::path& path)
{
    const int file = OpenToRead(AT_FDCWD, path);
    if (file >= 0)
        return file;
    // ENOENT alone can mean absent. After any other error, such as a folder that may not be
    // searched, the file may well exist, so the caller must not be told that it does not.
    if (errno != ENOENT)
        RefuseToRead(path.c_str(), std::strerror(errno));
    // A link to nothing may be a drive that is not there today: the file is not lost, only out of reach.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path)))
        RefuseToRead(path.c_str(), fmt::format("it is a link to {}, which does not exist",
                                               std::filesystem::read_symlink(path).c_str()));
    return -1;
}

/// Why the open file is not one to read, or nothing.
std::optional<std::string> NotAFile(int file)
{
    struct stat facts {};
    if (fstat(file, &facts) != 0)
        return std::strerror(errno);
    if (S_ISDIR(facts.st_mode))
        return std::strerror(EISDIR);
    if (!S_ISREG(facts.st_mode))
        return "it is not a file";
    return std::nullopt;
}

/// False, with errno set, when a read fails.
bool ReadToEnd(int file, std::string& bytes)
{
    // The size is not asked for beforehand; the loop ends when read returns 0. With full reads,
    // 150000 bytes come as 65536, 65536 and 18928.
    std::array<char, 1 << 16> chunk{};
    for (ssize_t count; (count = read(file, chunk.data(), chunk.size())) != 0;) {
        // EINTR means that a signal came before any byte was read, so the loop tries again.
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            bytes.append(chunk.data(), std::size_t(count));
    }
    return true;
}

std::string ReadAll(std::string_view name, const Descriptor& file)
{
    if (const auto reason = NotAFile(file.number))
        RefuseToRead(name, *reason);
    std::string bytes;
    if (!ReadToEnd(file.number, bytes))
        RefuseToRead(name, std::strerror(errno));
    return bytes;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& path)
{
    const Descriptor file(OpenToRead(AT_FDCWD, path));
    if (file.number < 0)
        return std::nullopt;
    return ReadOpen(file.number);
}

std::optional<std::string> ReadIfPresent(const std::filesystem::path& path)
{
    const Descriptor file(OpenIfPresent(path));
    if (file.number < 0)
        return std::nullopt;
    return ReadAll(path.c_str(), file);
}

std::string ReadRequired(const std::filesystem::path& path, std::string_view what)
{
    // Built before the open, because formatting may allocate and so change the errno that the
    // message below needs.
    const std::string name = fmt::format("{} {}", what, path.c_str());
    const Descriptor file(OpenToRead(AT_FDCWD, path));
    if (file.number < 0)
        RefuseToRead(name, std::strerror(errno));
    return ReadAll(name, file);
}

int OpenToRead(int folder, const std::filesystem::path& name, int flags)
{
    // With O_NONBLOCK a pipe without a writer opens at once, and NotAFile then turns it down.
    // O_CLOEXEC keeps the descriptor out of programs that the process starts.
    return openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
}

std::optional<std::string> ReadOpen(int descriptor)
{
    std::string bytes;
    // A reason from NotAFile counts as true here, and its text is dropped. Bytes that came before
    // a failed read are dropped too, so a caller never gets part of a file.
    if (NotAFile(descriptor) || !ReadToEnd(descriptor, bytes))
        return std::nullopt;
    return bytes;
}

void Replace(const std::filesystem::path& path, std::string_view bytes, Disk& disk)
{
    std::filesystem::create_directories(path.parent_path());
    disk.Replace(path, bytes);
}

bool StaysInside(std::string_view relativePath)
{
    const std::filesystem::path path(relativePath);
    // Judged by the text alone. Whole names are compared, so "a..b" passes, while "a/../b" is
    // refused although it would end up inside. A zero byte is refused because the system calls
    // take C strings, which would end there.
    return relativePath.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const auto& name) { return name == ".."; });
}

} // namespace zelkor::files
