#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace zelkor::files {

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

bool StaysInside(std::string_view relativePath)
{
    const std::filesystem::path path(relativePath);
    return relativePath.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const auto& name) { return name == ".."; });
}

} // namespace zelkor::files
