// zelkor-monkey plays the game at random on the test host, and says so when it breaks.

#include <CLI/CLI.hpp>

#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "monkey/Monkey.h"
#include "monkey/Watch.h"
#include "monkey/World.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

// An empty dataFolder means that nothing is saved to disk, and an unset career leaves the choice
// to the seed.
struct Options {
    int seed = 1;
    int frames = 100'000;
    std::filesystem::path dataFolder;
    std::optional<Career> career;
    bool hasRealServers = false;
};

void PrintScreens(const Watch& watch)
{
    std::set<std::string> missed;
    // A panel counts as missed if its name never came up in the Watch. The sets print both lists
    // in alphabetical order.
    for (const Panel* panel : UI::All()) {
        if (!watch.ScreensReached().contains(panel->Name()))
            missed.insert(panel->Name());
    }
    fmt::print("Reached: {}\nMissed: {}\n", fmt::join(watch.ScreensReached(), " "), fmt::join(missed, " "));
}

// Reads the panel stack and the diary as they are at the fault, so Run calls it while the game and
// the monkey still exist.
void PrintFault(const std::exception& fault, const Monkey& monkey)
{
    std::vector<std::string> screens;
    for (const Panel* panel : PanelManager::Stack())
        screens.push_back(panel->Name());
    fmt::print("Last deeds:\n{}\nOpen: {}\nFault: {}\n", fmt::join(monkey.Diary(), "\n"), fmt::join(screens, " "),
               fault.what());
}

bool Run(const Options& options)
{
    // World and Monkey share these dice, and World throws first, so a different world also means
    // different deeds.
    Dice dice(options.seed);
    World world(dice, options.dataFolder, options.career, options.hasRealServers);
    fmt::print("Seed {}: {}\n", options.seed, world.Description());
    // Output still in the buffer is lost if the process crashes, and the seed is what is needed to
    // repeat the run.
    std::fflush(stdout);

    Driver game(world.host);
    // Made before BeginStart, so that the screens of the start-up are noted.
    Watch watch(world.host);
    Monkey monkey(game, dice);
    try {
        game.BeginStart({.debug = world.isDebug, .seed = options.seed});
        // The limit is tested between deeds, so the last one may run past it. The run also ends
        // early if the game quits.
        while (game.FrameCount() < options.frames && !world.host.device.hasQuit) {
            monkey.Act();
            watch.Check();
        }
        game.Close();
        // Closing can bring errors of its own, so the state is checked once more.
        watch.Check();
    } catch (const std::exception& fault) {
        PrintScreens(watch);
        PrintFault(fault, monkey);
        return false;
    }
    PrintScreens(watch);
    const Monkey::SlowestFrame& slowest = monkey.Slowest();
    fmt::print("Slowest frame: {:.1f} ms, frame {} after {}\n",
               std::chrono::duration<double, std::milli>(slowest.took).count(), slowest.frame, slowest.after);
    fmt::print("{} frames without a fault", game.FrameCount());
    // A run may end before the start-up has loaded the profile.
    if (Profile::adventure.data)
        fmt::print(", up to level {}", Profile::adventure.data->currentLevel);
    fmt::print("\n");
    return true;
}

} // namespace
} // namespace zelkor

int main(int argc, char** argv)
{
    using zelkor::Career;
    const std::map<std::string, Career> careers{
        {"new", Career::New}, {"middle", Career::Middle}, {"late", Career::Late}};

    zelkor::Options options;
    CLI::App app("Plays Zelkor at random, and fails on an error, a negative item count or a dead end.");
    app.add_option("--seed", options.seed, "A seed repeats its run");
    app.add_option("--frames", options.frames, "How long to play")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", options.dataFolder, "Keeps the profile here, and goes on with the one that it finds");
    app.add_option_function<std::string>(
           "--profile", [&](const std::string& name) { options.career = careers.at(name); },
           "How far the player has come; otherwise the seed decides")
        ->check(CLI::IsMember(careers));
    app.add_flag("--real-servers", options.hasRealServers,
                 "Servers that take each request over a real socket and never answer; their time-outs make a seed "
                 "repeat its run less exactly");
    // Returns from main by itself after a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // The exit code is 0 for a run without a fault and 1 otherwise. Errors from building the
        // world are not caught in Run and end up in the handler below.
        return zelkor::Run(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
