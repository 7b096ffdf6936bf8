#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include <fcntl.h>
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
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file && errno == ENOENT)
        return std::nullopt;

    std::string bytes;
    if (file) {
        std::array<char, 1 << 16> chunk{};
        while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
            bytes.append(chunk.data(), count);
    }
    if (!file || std::ferror(file.get()))
        throw Error("Cannot read {}: {}", path.c_str(), std::strerror(errno));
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
