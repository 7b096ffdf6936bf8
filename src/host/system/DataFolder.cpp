#include "host/system/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

struct LinkEnd {
    std::filesystem::path path;
    int hops = 0;
};

/// Where a chain of links without a loop ends, and how many links it has.
LinkEnd FollowLinks(const std::filesystem::path& link)
{
    LinkEnd end{link};
    std::error_code error;
    while (std::filesystem::is_symlink(std::filesystem::symlink_status(end.path, error))) {
        end.path = (end.path.parent_path() / std::filesystem::read_symlink(end.path, error)).lexically_normal();
        ++end.hops;
    }
    return end;
}

} // namespace

std::filesystem::path DataFolder::Default()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "zelkor";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share/zelkor";
    throw Error("There is no home folder to save the game in; name a folder with --data-dir");
}

DataFolder::DataFolder(const std::filesystem::path& folder) : path(std::filesystem::absolute(folder))
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        RefuseDanglingLink();
    // The lock is never written, but a link would make it, or hold a lock on it, somewhere else.
    if (!error && access(path.c_str(), W_OK | X_OK) == 0)
        lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0 && !error && errno == ELOOP)
        throw Error("Cannot write to the data folder {}: {} is a link", path.c_str(), (path / "lock").c_str());
    if (lock < 0)
        throw Error("Cannot write to the data folder {}: {}", path.c_str(),
                    std::strerror(error ? error.value() : errno));

    // A file system that has no locks is no reason to refuse the only instance.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw Error("The game is already running with the data folder {}", path.c_str());
    }
}

void DataFolder::RefuseDanglingLink() const
{
    // Making the folder only says that something of its name exists, which is no help when that is a broken link.
    for (auto part = path; part != part.parent_path(); part = part.parent_path()) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(part, error)) ||
            std::filesystem::exists(part, error))
            continue;
        if (error == std::errc::too_many_symbolic_link_levels)
            throw Error("Cannot write to the data folder {}: {} leads into a loop of links", path.c_str(),
                        part.c_str());
        const auto [end, hops] = FollowLinks(part);
        throw Error("Cannot write to the data folder {}: {} is {} to {}, which does not exist", path.c_str(),
                    part.c_str(), hops == 1 ? "a link" : "a chain of links", end.c_str());
    }
}

DataFolder::~DataFolder()
{
    close(lock);
}

} // namespace zelkor
