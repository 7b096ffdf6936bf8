#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/io/Resources.h"
#include "host/desktop/DesktopHost.h"
#include "host/system/ConsoleLog.h"
#include "host/system/HostJson.h"
#include "services/ads/house/HouseAds.h"

using namespace zelkor;

namespace {

constexpr int kLargestSide = 8192;

struct Options {
    std::string dataFolder;
    std::string deployment;
    std::optional<glm::ivec2> size;
    bool isVerbose = false;
    bool wantsErrorDialog = false;
};

void Describe(CLI::App& app, Options& options)
{
    app.set_version_flag("--version", "Zelkor " ZELKOR_VERSION);
    app.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: $XDG_DATA_HOME/zelkor)")
        ->type_name("FOLDER");
    app.add_option("--deployment", options.deployment, "Addresses and keys to use over the shipped ones")
        ->type_name("FILE");
    const auto setSize = [&](std::pair<int, int> size) { options.size = {size.first, size.second}; };
    app.add_option_function<std::pair<int, int>>("--size", setSize, "The window's size (default: fits the screen)")
        ->delimiter('x')
        ->check(CLI::Range(1, kLargestSide).description(""))
        ->type_name("WxH");
    app.add_flag("--verbose", options.isVerbose, "Print the whole log, not only warnings and errors");
    app.add_flag("--error-dialog", options.wantsErrorDialog,
                 "If the game cannot start, or cannot save as it closes, say why in a dialog too");
}

void Play(const Options& options)
{
    const ConsoleLog log(options.isVerbose);
    Log::isForced = options.isVerbose;
    Resources::SetRoot(machine::AssetFolder());
    ReadDeployment(Resources::Locate("deployment.json"), Deployment::current);
    if (!options.deployment.empty())
        ReadDeployment(options.deployment, Deployment::current);

    DesktopHost::CatchSignals();
    DesktopHost host(options.dataFolder.empty() ? DataFolder::Default().native() : options.dataFolder, options.size,
                     Application::DeletablePreferences());
    HouseAds ads;
    Application::LaunchGame();
    host.Run();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Zelkor, a block-placing puzzle game.", "zelkor");
    Options options;
    Describe(app, options);
    CLI11_PARSE(app, argc, argv);

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "zelkor: %s\n", exception.what());
        if (options.wantsErrorDialog &&
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zelkor", exception.what(), nullptr) != 0)
            std::fprintf(stderr, "zelkor: the dialog cannot be shown either: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
}
