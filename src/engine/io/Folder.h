#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zelkor {

/// A folder held open, reached from a root through no link, so that what is read or written in it stays there even
/// when a link takes the place of a folder on the way afterwards. Closed when it goes.
class Folder {
public:
    /// Opens the root, which may be a link, and each folder under it down to the relative path. A folder on the way
    /// that is a link or no folder, or that is missing and not to be made, is an error that names it.
    static Folder Reach(const std::filesystem::path& root, const std::filesystem::path& relativePath, bool makes);

    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    ~Folder();

    /// Nothing unless the name is a file of the folder's own, and no link, that reads whole.
    std::optional<std::string> Read(const std::filesystem::path& name) const;
    /// Removes a file of the folder, or a link there without what it leads to. False when nothing went.
    bool Remove(const std::filesystem::path& name) const;

    /// Where the folder was when it was reached, for messages.
    const std::filesystem::path& Path() const { return path; }
    int Descriptor() const { return descriptor; }

private:
    Folder(std::filesystem::path path, int descriptor) : path(std::move(path)), descriptor(descriptor) {}

    /// The folder of that name in this one, or -1 with errno set.
    int OpenBelow(const std::filesystem::path& name, bool makes) const;

    std::filesystem::path path;
    int descriptor;
};

} // namespace zelkor
