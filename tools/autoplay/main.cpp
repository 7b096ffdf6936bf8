// zelkor-autoplay measures how hard the adventure's levels are, by letting the automatic player try each many times on
// the game's own level screen. It also measures how long classic games last.

#include <climits>
#include <span>

#include <CLI/CLI.hpp>
#include <sys/mman.h>
#include <unistd.h>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "cheats/AIController.h"
#include "core/math/DefaultRNG.h"
#include "core/math/RNG.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/goals/LevelGoals.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/StarfallData.h"
#include "support/Driver.h"
#include "support/TestHost.h"
#include "support/Workers.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

/// What a player takes over a move, so that time limits count.
constexpr int kSecondsAMove = 4;
/// Ends an attempt at a level that can be neither won nor lost.
constexpr int kMostMoves = 2000;

struct Options {
    std::pair<int, int> levels;
    int attempts = 20;
    int seed = 1;
    bool untilWin = false;
    bool classic = false;
};

struct Tally {
    int attempts = 0;
    int wins = 0;
    long movesOfWins = 0;
};

const LevelPanel& PlayOut(Driver& game)
{
    const Handle<LevelPanel> level = LevelPanel::instance;
    const auto isActive = [&] { return level->state == GameState::Active; };
    for (int move = 0; move < kMostMoves && isActive(); ++move) {
        for (int second = 0; second < kSecondsAMove && isActive(); ++second)
            game.Frame(1s);
        AIController::DoMove();
    }
    return *level;
}

/// The moves of a win. The progress is that of a player with no streak, so the dynamic difficulty stays out of it.
std::optional<int> Attempt(Driver& game, int levelNumber)
{
    Profile::adventure.data = AdventureProgressData{.currentLevel = levelNumber};
    if (!LevelController::PlayAdventure(false))
        throw Error("The adventure has no such level");

    const LevelPanel& level = PlayOut(game);
    return level.state == GameState::Win ? std::optional(level.movesCount) : std::nullopt;
}

void ClearScreens(Driver& game)
{
    for (Panel* panel : UI::All())
        panel->Close();
    game.Frame(1s);
}

/// False when the game logged an error, or a win was asked for and never came.
bool PlayLevel(Driver& game, int level, const Options& options, Tally& tally)
{
    Guarded([&] {
        auto seeds = DefaultRNG::FromSeed(fmt::format("{} {}", options.seed, level));
        while (tally.attempts < options.attempts && !(options.untilWin && tally.wins > 0)) {
            RNG::GetGenerator().SetSeed(seeds.IntRange(1, INT_MAX - 1));
            const std::optional<int> moves = Attempt(game, level);
            ++tally.attempts;
            tally.wins += moves.has_value();
            tally.movesOfWins += moves.value_or(0);
            ClearScreens(game);
        }
    });

    std::vector<std::string> faults = game.Host().TakeErrors();
    if (options.untilWin && tally.wins == 0)
        faults.push_back(fmt::format("No win in {} attempts", tally.attempts));
    for (const std::string& fault : faults)
        fmt::print(stderr, "level {}: {}\n", level, fault);
    return faults.empty();
}

/// Zeroed, written by the workers and read here. They last until the process ends.
std::span<Tally> SharedTallies(size_t count)
{
    void* memory = mmap(nullptr, count * sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw Error("No memory for {} levels", count);
    return {static_cast<Tally*>(memory), count};
}

void ShowProgress(std::string_view text)
{
    if (isatty(STDERR_FILENO))
        fmt::print(stderr, "\r\33[K{}", text);
}

bool PlayLevels(Driver& game, const Options& options)
{
    const auto [first, last] = options.levels;
    if (last < first)
        throw Error("The levels {}-{} run backwards", first, last);

    // Each level starts from a copy of this very process, so no result depends on which others were played, or where.
    const std::span<Tally> tallies = SharedTallies(size_t(last - first + 1));
    Workers workers;
    for (int level = first; Tally & tally : tallies) {
        ShowProgress(fmt::format("Level {} of {}-{}", level, first, last));
        workers.Start(fmt::format("level {}", level), [&] { return PlayLevel(game, level, options, tally); });
        ++level;
    }
    const int failures = workers.AwaitAll();
    ShowProgress({});

    fmt::print("level,attempts,wins,mean_moves\n");
    for (int level = first; const Tally& tally : tallies) {
        const double meanMoves = double(tally.movesOfWins) / std::max(tally.wins, 1);
        fmt::print("{},{},{},{:.1f}\n", level++, tally.attempts, tally.wins, meanMoves);
    }
    return failures == 0;
}

bool PlayClassicGames(Driver& game, const Options& options)
{
    RNG::GetGenerator().SetSeed(options.seed);
    fmt::print("game,moves,score\n");
    for (int number = 1; number <= options.attempts; ++number) {
        LevelController::PlayNewClassic();
        const LevelPanel& level = PlayOut(game);
        fmt::print("{},{},{}\n", number, level.movesCount, level.goals->GetClassicScore());
        ClearScreens(game);
    }
    const std::vector<std::string> faults = game.Host().TakeErrors();
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    return faults.empty();
}

bool Autoplay(const Options& options)
{
    TestHost host({.savesToDisk = false});
    Driver game(host);
    game.StartWith({.prepare = [] { Cfg::avatars->minLevel = Cfg::starfall->minLevel = INT_MAX; }});
    LevelController::skipAnimations = true;
    ClearScreens(game);
    return options.classic ? PlayClassicGames(game, options) : PlayLevels(game, options);
}

} // namespace
} // namespace zelkor

int main(int argc, char** argv)
{
    zelkor::Options options;
    CLI::App app("Plays levels of Zelkor with no boosters, revives or events, and prints how often each was won. "
                 "mean_moves is over the won attempts.");
    CLI::App& mode = *app.add_option_group("What to play")->require_option(1);
    mode.add_flag("--classic", options.classic, "Classic games, with the moves and the score of each");
    mode.add_option("--levels", options.levels, "The first and the last level")
        ->delimiter('-')
        ->check(CLI::Range(1, 1'000'000))
        ->option_text("A-B");
    app.add_option("--attempts", options.attempts, "How often to play each level")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The same seed repeats a run");
    app.add_flag("--until-win", options.untilWin, "Leave a level at its first win, and fail if one is never won");
    CLI11_PARSE(app, argc, argv);

    try {
        return zelkor::Autoplay(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
