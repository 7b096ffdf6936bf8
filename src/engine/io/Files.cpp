#include "engine/io/Files.h"

#include <algorithm>
#include <fstream>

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

void Replace(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    const auto draft = std::filesystem::path(path).concat(".tmp");
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (!file) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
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
