#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace CLI {
class App;
}

namespace zelkor {

/// What the game's command line asks for. An empty text is the default.
struct GameOptions {
    std::string dataFolder;
    std::string deployment;
    /// In pixels, each side from 1 to 8192.
    std::optional<glm::ivec2> size;
    bool isVerbose = false;
    bool wantsErrorDialog = false;
};

/// Tells the parser the game's options, which it reads into `options`. A value that cannot serve is refused there, with
/// what the option takes.
void DescribeGameOptions(CLI::App& app, GameOptions& options);

} // namespace zelkor
