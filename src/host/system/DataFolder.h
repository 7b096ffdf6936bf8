#pragma once

#include <filesystem>

namespace zelkor {

/// The folder of the saves, held against other instances of the game for as long as the object lives. The system lets
/// go of it when the process ends, however that happens.
class DataFolder {
public:
    /// $XDG_DATA_HOME/zelkor, or its standard place in the home folder.
    static std::filesystem::path Default();

    /// Makes the folder if need be. One that cannot be written, or that another instance holds, is an error.
    explicit DataFolder(const std::filesystem::path& folder);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    /// Throws when the folder, or one it is in, is a link to nothing.
    void RefuseDanglingLink() const;

    std::filesystem::path path;
    int lock = -1;
};

} // namespace zelkor
