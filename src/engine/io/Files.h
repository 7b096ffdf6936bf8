#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Disk.h"

/// Whole files, for resources and for the caches in the data folder.
namespace zelkor::files {

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Nothing when the file is absent. One that is there and cannot be read is an error that names it and says why, so
/// that a caller never takes a file that it may not read for one that was never written.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path);

/// The whole of a file that must be there, such as one named on the command line. One that is absent or cannot be read
/// is an error that names it, as `what` ("the deployment file", say) and its path, and says why.
std::string ReadRequired(const std::filesystem::path& path, std::string_view what);

/// Opens a file in the folder held open (AT_FDCWD for the working one) to read, with the flags given too. It does not
/// wait, so that a pipe in the file's place cannot hold the game. -1, with errno set, when it does not open.
int OpenToRead(int folder, const std::filesystem::path& name, int flags = 0);

/// The rest of an open file, to its end however much it has grown since it was opened. Nothing when it is no file or
/// does not read. The descriptor stays open.
std::optional<std::string> ReadOpen(int descriptor);

/// Replaces the file as the disk does, making its folder if need be. A failure is an error that says why.
void Replace(const std::filesystem::path& path, std::string_view bytes, Disk& disk = Disk::Real());

/// Whether a path that came from outside stays within whatever folder it is appended to.
bool StaysInside(std::string_view relativePath);

} // namespace zelkor::files
