#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Cfg.h"
#include "app/config/DocumentChecks.h"
#include "core/json/JsonUtils.h"
#include "core/math/DefaultRNG.h"
#include "core/math/RNG.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "host/system/Machine.h"
#include "levels/Draft.h"
#include "levels/PackRules.h"
#include "levels/Rehearsal.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/level/LevelPackData.h"
#include "support/EconomyWeek.h"
#include "support/TemporaryFolder.h"
#include "support/TestHost.h"

namespace zelkor {
namespace {

constexpr int kLevelsInAPack = 100;
constexpr int kFigureSide = 8;
constexpr int kMostDrafts = 600;
constexpr int kMostTrials = 24;
/// After so many trials a level settles for its best draft once that is within three times the tolerance of its brief.
constexpr float kNearMiss = 3;
/// The miss of a level that is far too short or too long, which is never settled for.
constexpr float kOddLengthMiss = 10;
constexpr int kDraftsOfAFigure = 10;
constexpr int kGlanceAttempts = 40;
constexpr int kCloseLookAttempts = 400;
constexpr int kLeastTakenSquares = 12;
constexpr float kSecondsAMove = 4;
constexpr int kSecondsStep = 15;

/// Tried in this order. A level that leaves the choice to the game also gets its help after failures.
const std::vector<std::string> kKinderEmitters = {"standard", "easy2", "easy3", "perimeter"};
const std::vector<std::string> kHarsherEmitters = {"hard"};

/// Which pack a board belongs to: each outline to one, so the packs can be made apart and still repeat no board.
int PackOf(const Drawing& board)
{
    return DefaultRNG::FromSeed(Outline(board)).IntRange(0, Cfg::main->levelsCount / kLevelsInAPack - 1);
}

struct Trial {
    Draft draft;
    Outcome outcome;
    /// How far it is from its brief: up to 1 is near enough.
    float miss = std::numeric_limits<float>::infinity();
};

Trial Try(const Draft& draft, const Brief& brief, int attempts)
{
    const Outcome outcome = Rehearse(draft, attempts);
    const float winTolerance = brief.winRate == 1 ? 0.008f : 0.04f;
    const float lengthMiss = std::abs(outcome.meanMoves - brief.moves) / (brief.moves * 0.35f);
    const bool isLengthOdd = outcome.meanMoves < 11 || outcome.meanMoves > 54;
    return {draft, outcome,
            std::max(std::abs(outcome.winRate - brief.winRate) / winTolerance, lengthMiss) +
                (isLengthOdd ? kOddLengthMiss : 0)};
}

/// Brings a draft to the brief's length by its goals, then to its difficulty by its goals or else its emitter.
Trial Tune(Draft draft, const Brief& brief)
{
    if (brief.winRate == 1)
        draft.emitter = kKinderEmitters.back();
    const Outcome first = Rehearse(draft, kGlanceAttempts);
    if (first.winRate == 0)
        return {};
    draft.ScaleGoals(std::clamp(brief.moves / first.meanMoves, 0.6f, 1.6f));

    Trial best = Try(draft, brief, 2 * kGlanceAttempts);
    const bool isTooHard = best.outcome.winRate < brief.winRate;
    std::vector<Draft> variants(2, draft);
    variants[0].ScaleGoals(isTooHard ? 0.88f : 1.12f);
    variants[1].ScaleGoals(isTooHard ? 0.76f : 1.26f);
    for (const std::string& emitter : isTooHard ? kKinderEmitters : kHarsherEmitters)
        variants.emplace_back(draft).emitter = emitter;
    for (size_t i = 0; i < variants.size() && best.miss > 1; ++i)
        best = std::min(best, Try(variants[i], brief, 2 * kGlanceAttempts),
                        [](auto& a, auto& b) { return a.miss < b.miss; });
    return Try(best.draft, brief, best.miss < 3 ? kCloseLookAttempts : kGlanceAttempts);
}

class PackMaker {
public:
    PackMaker(const std::filesystem::path& sheets, int pack)
        : pack(pack), opening(ReadDrawings(sheets / "opening.txt")), figures(ReadDrawings(sheets / "figures.txt")),
          tiles(ReadDrawings(sheets / "tiles.txt"))
    {
        std::erase_if(figures, [&](const Drawing& figure) { return !IsFresh(figure); });
    }

    Draft Make(int level)
    {
        auto random = DefaultRNG::FromSeed(fmt::format("level {}", level));
        RNG::GetGenerator().SetSeed(level);
        const Brief brief = BriefFor(level, random);
        Trial best = level <= kOpeningLevels ? Tune(Draft::AsDrawn(opening.at(level - 1), brief), brief)
                                             : Compose(level, brief, random);
        if (std::isinf(best.miss))
            throw Error("Level {} cannot be won", level);

        if (brief.isTimed) {
            const int steps = int(std::ceil(float(best.outcome.longWin) * kSecondsAMove / kSecondsStep));
            best.draft.goals.push_back({"timepressing", 0, steps * kSecondsStep});
        }
        fmt::print("{},{:.2f},{:.2f},{:.0f},{:.0f},{}\n", level, brief.winRate, best.outcome.winRate, brief.moves,
                   best.outcome.meanMoves, best.draft.emitter);
        std::fflush(stdout);
        return best.draft;
    }

private:
    Trial Compose(int level, const Brief& brief, IRNG& random)
    {
        // Rocks would spoil a figure. There are enough of those for one level in three.
        const bool wantsFigure = brief.side == kFigureSide && !brief.hasRocks && level % 3 == 0;

        Trial best;
        for (int i = 0, trials = 0; i < kMostDrafts && best.miss > 1; ++i) {
            if (trials >= kMostTrials && best.miss < kNearMiss)
                break;
            const bool isFigure = wantsFigure && i < kDraftsOfAFigure && i < std::ssize(figures);
            const Drawing drawing = isFigure ? figures[i] : ComposeOrnament(tiles, brief.side, random);
            const auto draft = Draft::From(drawing, brief, tiles, random);
            if (!draft || !IsFresh(draft->Taken()))
                continue;
            ++trials;
            if (Trial trial = Tune(*draft, brief); trial.miss < best.miss)
                best = std::move(trial);
        }

        outlines.insert(Outline(best.draft.Taken()));
        std::erase_if(figures, [&](const Drawing& figure) { return !IsFresh(figure); });
        return best;
    }

    bool IsFresh(const Drawing& board) const
    {
        const std::string outline = Outline(board);
        return std::ranges::count(outline, '#') >= kLeastTakenSquares && !outlines.contains(outline) &&
               PackOf(board) == pack;
    }

    int pack;
    std::vector<Drawing> opening;
    /// Those not used yet.
    std::vector<Drawing> figures;
    std::vector<Drawing> tiles;
    std::set<std::string> outlines;
};

std::filesystem::path PackFile(const std::filesystem::path& project, int pack)
{
    return project / fmt::format("assets/Levels/adventure_{}.json", pack);
}

/// What the sheets give the pack: the opening's boards for the first, the figures that fall to it, and the tiles. A
/// pack is made anew when this differs from what it was last made from, which its line in kMadeFrom keeps.
std::string SheetsOf(const std::filesystem::path& sheets, int pack)
{
    std::string fed = pack == 0 ? files::Read(sheets / "opening.txt").value_or("") : "";
    for (const Drawing& figure : ReadDrawings(sheets / "figures.txt")) {
        if (PackOf(figure) == pack)
            fed += fmt::format("{}\n", fmt::join(figure, "\n"));
    }
    fed += files::Read(sheets / "tiles.txt").value_or("");
    // FNV-1a: the same on every machine, and a change of a letter shows.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char letter : fed)
        hash = (hash ^ std::uint8_t(letter)) * 1099511628211ull;
    return fmt::format("{:016x}", hash);
}

constexpr const char* kMadeFrom = "tools/levels/made.txt";

/// By pack, the sheets that it was last made from.
std::map<int, std::string> ReadMadeFrom(const std::filesystem::path& project)
{
    std::map<int, std::string> made;
    std::istringstream lines(files::ReadIfPresent(project / kMadeFrom).value_or(""));
    int pack = 0;
    for (std::string sheets; lines >> pack >> sheets;)
        made[pack] = sheets;
    return made;
}

void RecordMadeFrom(const std::filesystem::path& project, int pack)
{
    std::map<int, std::string> made = ReadMadeFrom(project);
    made[pack] = SheetsOf(project / "tools/levels", pack);
    std::string text;
    for (const auto& [number, sheets] : made)
        text += fmt::format("{} {}\n", number, sheets);
    files::Replace(project / kMadeFrom, text);
}

/// The maker again, in a process of its own, which finds the game's services as a new process does.
pid_t StartMaker(const std::vector<std::string>& arguments)
{
    std::vector<char*> command{const_cast<char*>("zelkor-levels")};
    for (const std::string& argument : arguments)
        command.push_back(const_cast<char*>(argument.c_str()));
    command.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, command.data(), environ) != 0)
        throw Error("The maker cannot start again: {}", std::strerror(errno));
    return child;
}

bool Succeeded(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The whole adventure as it would be with this pack in place of its own.
void RequireRulesKept(const std::filesystem::path& project, int pack, const LevelPackData& made)
{
    CheckPack(made, pack * kLevelsInAPack + 1, kLevelsInAPack);
    Adventure levels;
    for (int other = 0; other * kLevelsInAPack < Cfg::main->levelsCount; ++other) {
        const auto text = files::Read(PackFile(project, other));
        const auto data = other == pack ? made : JsonUtils::FromJsonString<LevelPackData>(text.value_or("null"));
        const auto& list = data ? data->levels.OrEmpty() : std::vector<LevelData>{};
        for (std::size_t index = 0; index < list.size(); ++index)
            levels.emplace(other * kLevelsInAPack + int(index) + 1, list[index]);
    }
    if (const auto breaches = PackRules::Breaches(levels); !breaches.empty())
        throw Error("The pack {} is not written, for the shipped packs keep rules that it breaks:\n  {}", pack,
                    fmt::join(breaches, "\n  "));
}

/// The week that the economy is tuned for, played on the assets with this pack in place of its own, before the pack is
/// written. It is played in a process of its own, as the test plays it in a fresh one.
void RequireWeekKept(const std::filesystem::path& project, int pack, const std::string& text)
{
    if (pack * kLevelsInAPack >= EconomyWeek::kLevels)
        return;
    const TemporaryFolder assets;
    for (const auto& entry : std::filesystem::directory_iterator(machine::AssetFolder())) {
        if (entry.path().filename() != "Levels")
            std::filesystem::create_directory_symlink(entry.path(), assets.Path() / entry.path().filename());
    }
    const std::filesystem::path levels = assets.Path() / "Levels";
    std::filesystem::create_directory(levels);
    const std::string name = fmt::format("adventure_{}.json", pack);
    for (const auto& entry : std::filesystem::directory_iterator(machine::AssetFolder() / "Levels")) {
        if (entry.path().filename() != name)
            std::filesystem::create_symlink(entry.path(), levels / entry.path().filename());
    }
    files::Replace(levels / name, text);

    fmt::print(stderr, "Playing the economy's week on the pack {}\n", pack);
    if (!Succeeded(StartMaker({project.string(), "--week-on", assets.Path().string()})))
        throw Error("The pack {} is not written, for the economy's week on it breaks the rules above", pack);
}

void MakePack(const std::filesystem::path& project, int pack)
{
    TestHost host;
    Cfg::Init();
    if (pack * kLevelsInAPack >= Cfg::main->levelsCount)
        throw Error("The adventure ends before the pack {}", pack);
    PackMaker maker(project / "tools/levels", pack);

    fmt::print("level,wanted_wins,wins,wanted_moves,moves,emitter\n");
    std::vector<std::string> levels;
    for (int i = 1; i <= kLevelsInAPack; ++i)
        levels.push_back(maker.Make(pack * kLevelsInAPack + i).ToJson());
    const std::string text =
        fmt::format("{{\n  \"levels\": [\n{}\n  ],\n  \"version\": 1\n}}\n", fmt::join(levels, ",\n"));
    RequireRulesKept(project, pack, *JsonUtils::FromJsonString<LevelPackData>(text));
    RequireWeekKept(project, pack, text);
    files::Replace(PackFile(project, pack), text);
    RecordMadeFrom(project, pack);
}

/// The packs whose sheets changed since they were made.
std::vector<int> ChangedPacks(const std::filesystem::path& project)
{
    TestHost host;
    Cfg::Init();
    const std::map<int, std::string> made = ReadMadeFrom(project);
    std::vector<int> changed;
    for (int pack = 0; pack * kLevelsInAPack < Cfg::main->levelsCount; ++pack) {
        const auto found = made.find(pack);
        if (found == made.end() || found->second != SheetsOf(project / "tools/levels", pack))
            changed.push_back(pack);
    }
    return changed;
}

/// Plays the week on the assets given and names each rule of it that breaks, with the ledger of what it earned.
int PlayWeek(const std::filesystem::path& assets)
{
    TestHost host;
    Resources::SetRoot(assets);
    Driver game(host);
    EconomyWeek week(game);
    const WeekOutcome outcome = week.Play();
    std::vector<std::string> breaches = EconomyWeek::Breaches(outcome);
    for (const std::string& error : host.TakeErrors())
        breaches.push_back(fmt::format("the week logs: {}", error));
    if (breaches.empty())
        return 0;
    EconomyWeek::Print(outcome, stderr);
    fmt::print(stderr, "The economy's week breaks rules that the shipped configuration keeps:\n  {}\n",
               fmt::join(breaches, "\n  "));
    return 1;
}

/// Each pack whose sheets changed since it was made, each by a process of its own, side by side.
int MakeChangedPacks(const std::filesystem::path& project)
{
    const std::vector<int> changed = ChangedPacks(project);
    fmt::print(stderr, "Packs to make, whose sheets changed: {}\n",
               changed.empty() ? "none" : fmt::format("{}", fmt::join(changed, ", ")));

    std::vector<pid_t> children;
    for (const int pack : changed)
        children.push_back(StartMaker({project.string(), std::to_string(pack)}));
    std::vector<int> made;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (Succeeded(children[i]))
            made.push_back(changed[i]);
    }
    // Each child records its own pack too, but two that finish together may each write over the other's line.
    for (const int pack : made)
        RecordMadeFrom(project, pack);
    return made.size() == changed.size() ? 0 : 1;
}

} // namespace
} // namespace zelkor

int main(int argc, char** argv)
try {
    std::filesystem::path project;
    std::optional<int> pack;
    CLI::App app("Makes packs in PROJECT/assets/Levels anew: the one named, or else each whose sheets in tools/levels "
                 "changed since it was made. The same sheets and configuration give the same pack, and a pack that "
                 "breaks a rule of the shipped packs, or of the economy's week on the first, is not written.");
    app.add_option("PROJECT", project)->required()->check(CLI::ExistingDirectory);
    app.add_option("PACK", pack, "From 0; name it after a change to the code or the configuration")
        ->check(CLI::NonNegativeNumber);
    std::filesystem::path weekAssets;
    // The maker's own call, to play the economy's week on a pack before it is written.
    app.add_option("--week-on", weekAssets)->group("");
    CLI11_PARSE(app, argc, argv);
    if (!weekAssets.empty())
        return zelkor::PlayWeek(weekAssets);
    if (!pack)
        return zelkor::MakeChangedPacks(project);
    zelkor::MakePack(project, *pack);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
