#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkor {

/// The files that ship with the game, found by their path under the assets folder.
class Resources {
public:
    /// The host names the folder before anything is loaded.
    static void SetRoot(std::filesystem::path folder);

    /// Where the resource would be. A path that leads out of the assets folder is an error.
    static std::filesystem::path Locate(std::string_view path);

    /// The bytes of a file named with its ending, or nothing when there is none.
    static std::optional<std::string> ReadFile(std::string_view path);

    /// A text document, named without its ending: "Configs/main".
    static std::optional<std::string> ReadText(std::string_view path);

    /// The paths of a folder's text documents, sorted.
    static std::vector<std::string> ListTexts(std::string_view folder);
};

} // namespace zelkor
