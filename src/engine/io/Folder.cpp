/*
 * Walks down to a folder one name at a time, opening each relative to the descriptor of the one
 * above, so that no step looks up the whole path again. Reach does the walk with OpenBelow, and
 * Read and Remove then work on names relative to the descriptor it ends with. A Folder owns its
 * descriptor, which is -1 once it has been moved from.
 */
#include "engine/io/Folder.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace zelkor {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool IsLink(int folder, const std::filesystem::path& name)
{
    struct stat facts {};
    return fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode);
}

} // namespace

Folder Folder::Reach(const std::filesystem::path& root, const std::filesystem::path& relativePath, bool makes)
{
    Folder folder(root, open(root.c_str(), kFolderFlags));
    if (folder.descriptor < 0)
        throw Error("Cannot open {}: {}", root.c_str(), std::strerror(errno));
    for (const auto& name : relativePath) {
        // A slash at the end gives an empty last name, so "saves/./slot/" opens just "saves" and
        // "slot".
        if (name.empty() || name == ".")
            continue;
        if (name == "..")
            throw Error("{} leads out of {}", relativePath.c_str(), root.c_str());
        const int below = folder.OpenBelow(name, makes);
        if (below < 0) {
            // Kept at once, since IsLink makes a system call of its own that may overwrite errno.
            const int reason = errno;
            throw Error("Cannot open {}: {}", (folder.path / name).c_str(),
                        IsLink(folder.descriptor, name) ? "it is a link" : std::strerror(reason));
        }
        // The assignment swaps, so the temporary leaves with the parent's descriptor and closes it
        // at the end of this statement.
        folder = Folder(folder.path / name, below);
    }
    return folder;
}

Folder::Folder(Folder&& other) noexcept : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1))
{
}

Folder& Folder::operator=(Folder&& other) noexcept
{
    std::swap(path, other.path);
    std::swap(descriptor, other.descriptor);
    return *this;
}

Folder::~Folder()
{
    if (descriptor >= 0)
        close(descriptor);
}

std::optional<std::string> Folder::Read(const std::filesystem::path& name) const
{
    const int file = files::OpenToRead(descriptor, name, O_NOFOLLOW);
    if (file < 0)
        return std::nullopt;
    auto bytes = files::ReadOpen(file);
    close(file);
    return bytes;
}

bool Folder::Remove(const std::filesystem::path& name) const
{
    // Without AT_REMOVEDIR a folder of that name is not removed.
    return unlinkat(descriptor, name.c_str(), 0) == 0;
}

int Folder::OpenBelow(const std::filesystem::path& name, bool makes) const
{
    const int below = openat(descriptor, name.c_str(), kFolderFlags | O_NOFOLLOW);
    if (below >= 0 || errno != ENOENT || !makes)
        return below;
    if (mkdirat(descriptor, name.c_str(), 0777) != 0)
        return -1;
    // mkdirat gives no descriptor, so the new folder is opened by name, again refusing a link that
    // may have taken its place.
    return openat(descriptor, name.c_str(), kFolderFlags | O_NOFOLLOW);
}

} // namespace zelkor
