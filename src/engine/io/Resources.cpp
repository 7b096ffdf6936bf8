/*
 * Turns resource names into paths under one root, which SetRoot has to set before the other calls.
 * Reading and listing both go through Locate, so its check covers them all.
 */
#include "engine/io/Resources.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace zelkor {
namespace {

constexpr std::string_view kTextEnding = ".json";

std::filesystem::path root;

} // namespace

void Resources::SetRoot(std::filesystem::path folder)
{
    root = std::move(folder);
}

std::filesystem::path Resources::Locate(std::string_view path)
{
    if (!files::StaysInside(path))
        throw Error("Resource path {} leaves the assets folder", path);
    return root / path;
}

std::optional<std::string> Resources::ReadFile(std::string_view path)
{
    return files::Read(Locate(path));
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
    return ReadFile(std::string(path).append(kTextEnding));
}

std::vector<std::string> Resources::ListTexts(std::string_view folder)
{
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Locate(folder), missing)) {
        if (entry.path().extension() == kTextEnding)
            paths.push_back(folder / entry.path().stem());
    }
    // The system lists entries in no particular order. "Configs/main.json" is listed as
    // "Configs/main", the form that ReadText takes.
    std::ranges::sort(paths);
    return paths;
}

} // namespace zelkor
