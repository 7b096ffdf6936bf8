#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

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
        if (number >= 0)
            close(number);
    }

    /// Whether the close succeeded too, for a file that was written.
    bool Close() { return close(std::exchange(number, -1)) == 0; }

    int number;
};

[[noreturn]] void RefuseToRead(const std::filesystem::path& path, std::string_view reason)
{
    throw Error("Cannot read {}: {}", path.c_str(), reason);
}

/// Makes the file, which must not exist yet, and follows no link to it.
bool WriteNew(const std::filesystem::path& path, std::string_view bytes)
{
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.number < 0)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return file.Close();
}

/// Without waiting, so that a pipe in the file's place cannot hold the game before its first frame. -1 when there is
/// no such file.
int OpenIfPresent(const std::filesystem::path& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file >= 0)
        return file;
    if (errno != ENOENT)
        RefuseToRead(path, std::strerror(errno));
    // A link to nothing may be a drive that is not there today: the file is not lost, only out of reach.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path)))
        RefuseToRead(
            path, fmt::format("it is a link to {}, which does not exist", std::filesystem::read_symlink(path).c_str()));
    return -1;
}

std::string ReadAll(const std::filesystem::path& path, const Descriptor& file)
{
    struct stat facts {};
    if (fstat(file.number, &facts) != 0)
        RefuseToRead(path, std::strerror(errno));
    if (S_ISDIR(facts.st_mode))
        RefuseToRead(path, std::strerror(EISDIR));
    if (!S_ISREG(facts.st_mode))
        RefuseToRead(path, "it is not a file");

    std::string bytes;
    std::array<char, 1 << 16> chunk{};
    for (ssize_t count; (count = read(file.number, chunk.data(), chunk.size())) != 0;) {
        if (count < 0 && errno != EINTR)
            RefuseToRead(path, std::strerror(errno));
        if (count > 0)
            bytes.append(chunk.data(), std::size_t(count));
    }
    return bytes;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadIfPresent(const std::filesystem::path& path)
{
    const Descriptor file(OpenIfPresent(path));
    if (file.number < 0)
        return std::nullopt;
    return ReadAll(path, file);
}

void Replace(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    const auto draft = std::filesystem::path(path).concat(".tmp");
    // Made afresh, so that a link left under the draft's name leads the bytes nowhere else; removing a link leaves what
    // it points to alone.
    unlink(draft.c_str());
    if (!WriteNew(draft, bytes)) {
        unlink(draft.c_str());
        throw Error("Cannot write {}", path.string());
    }
    std::filesystem::rename(draft, path);
}

bool PassesALink(const std::filesystem::path& root, const std::filesystem::path& relativePath)
{
    auto folder = root;
    for (const auto& name : relativePath.relative_path().parent_path()) {
        folder /= name;
        std::error_code error;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error)))
            return true;
    }
    return false;
}

bool StaysInside(std::string_view relativePath)
{
    const std::filesystem::path path(relativePath);
    return relativePath.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const auto& name) { return name == ".."; });
}

} // namespace zelkor::files
