#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace zelkor::files {
namespace {

/// Makes the file, which must not exist yet, and follows no link to it.
bool WriteNew(const std::filesystem::path& path, std::string_view bytes)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    bool isWhole = true;
    while (isWhole && !bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else
            isWhole = errno == EINTR;
    }
    return close(file) == 0 && isWhole;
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
    // Without waiting, so that a pipe in the file's place cannot hold the game before its first frame.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && errno == ENOENT && !std::filesystem::is_symlink(std::filesystem::symlink_status(path)))
        return std::nullopt;
    // A link to nothing may be a drive that is not there today: the file is not lost, only out of reach.
    if (file < 0 && errno == ENOENT)
        throw Error("Cannot read {}: it is a link to {}, which does not exist", path.c_str(),
                    std::filesystem::read_symlink(path).c_str());
    if (file < 0)
        throw Error("Cannot read {}: {}", path.c_str(), std::strerror(errno));

    const std::unique_ptr<const int, void (*)(const int*)> closer(&file, [](const int* each) { close(*each); });
    struct stat facts {};
    if (fstat(file, &facts) != 0)
        throw Error("Cannot read {}: {}", path.c_str(), std::strerror(errno));
    if (S_ISDIR(facts.st_mode))
        throw Error("Cannot read {}: {}", path.c_str(), std::strerror(EISDIR));
    if (!S_ISREG(facts.st_mode))
        throw Error("Cannot read {}: it is not a file", path.c_str());

    std::string bytes;
    std::array<char, 1 << 16> chunk{};
    for (ssize_t count; (count = read(file, chunk.data(), chunk.size())) != 0;) {
        if (count < 0 && errno != EINTR)
            throw Error("Cannot read {}: {}", path.c_str(), std::strerror(errno));
        if (count > 0)
            bytes.append(chunk.data(), std::size_t(count));
    }
    return bytes;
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
