#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, for resources and for the caches in the data folder.
namespace zelkor::files {

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Nothing when the file is absent. One that is there and cannot be read is an error that names it and says why, so
/// that a caller never takes a file that it may not read for one that was never written.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path);

/// Replaces the file by renaming a finished copy over it, making its folder if need be. A failure is an error.
void Replace(const std::filesystem::path& path, std::string_view bytes);

/// Whether a folder on the way from the root down to the file is a link, which would lead what is read or written there
/// out of the root. The root itself may be one.
bool PassesALink(const std::filesystem::path& root, const std::filesystem::path& relativePath);

/// Whether a path that came from outside stays within whatever folder it is appended to.
bool StaysInside(std::string_view relativePath);

} // namespace zelkor::files
