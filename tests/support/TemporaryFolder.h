/*
 * mkdtemp creates the folder in the constructor and the destructor removes it with its contents;
 * copying is off, so two objects cannot remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/base/Error.h"

namespace zelkor {

/// A new, empty folder that goes with the object.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "zelkor-XXXXXX";
        if (!mkdtemp(name.data()))
            throw Error("Cannot make the folder {}", name);
        path = name;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace zelkor
