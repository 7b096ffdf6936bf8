#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/io/Files.h"

namespace zelkor {

/// Every name in the folder and below, drafts included, with what each file holds.
inline std::map<std::string, std::string> Listing(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> listing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        listing[entry.path().lexically_relative(folder)] =
            entry.is_regular_file() ? files::Read(entry).value_or("unreadable") : "folder";
    return listing;
}

} // namespace zelkor
