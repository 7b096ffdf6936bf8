/*
 * Reads the command line, sets up logging, assets and the deployment, then builds the host,
 * launches the game and runs it until it ends. An exception from any of these steps is printed,
 * shown in a dialog if the options ask for one, and turned into a failing exit status.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/io/Resources.h"
#include "host/desktop/DesktopHost.h"
#include "host/system/ConsoleLog.h"
#include "host/system/GameOptions.h"
#include "host/system/HostJson.h"
#include "services/ads/house/HouseAds.h"

using namespace zelkor;

namespace {

void Play(const GameOptions& options)
{
    const ConsoleLog log(options.isVerbose);
    Log::isForced = options.isVerbose;
    Resources::SetRoot(machine::AssetFolder());
    // Comes after SetRoot, which Locate depends on, and before the host, whose constructor reads
    // Deployment::current. A file named in the options is read second, over the bundled one.
    ReadDeployment(Resources::Locate("deployment.json"), Deployment::current);
    if (!options.deployment.empty())
        ReadDeployment(options.deployment, Deployment::current);

    DesktopHost::CatchSignals();
    DesktopHost host(options.dataFolder.empty() ? DataFolder::Default().native() : options.dataFolder, options.size,
                     Application::DeletablePreferences());
    // Declared after the host, so it is destroyed before it.
    HouseAds ads;
    Application::LaunchGame();
    host.Run();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Zelkor, a block-placing puzzle game.", "zelkor");
    app.set_version_flag("--version", "Zelkor " ZELKOR_VERSION);
    GameOptions options;
    DescribeGameOptions(app, options);
    // This macro returns from main by itself after --help, --version or a bad option.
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
