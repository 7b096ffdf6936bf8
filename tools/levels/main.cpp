#include <cmath>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Cfg.h"
#include "core/math/DefaultRNG.h"
#include "core/math/RNG.h"
#include "engine/io/Files.h"
#include "levels/Draft.h"
#include "levels/Rehearsal.h"
#include "scheme/config/MainConfigData.h"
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

    /// Each outline belongs to one pack, so the packs can be made apart and still repeat no board.
    bool IsFresh(const Drawing& board) const
    {
        const std::string outline = Outline(board);
        return std::ranges::count(outline, '#') >= kLeastTakenSquares && !outlines.contains(outline) &&
               DefaultRNG::FromSeed(outline).IntRange(0, Cfg::main->levelsCount / kLevelsInAPack - 1) == pack;
    }

    int pack;
    std::vector<Drawing> opening;
    /// Those not used yet.
    std::vector<Drawing> figures;
    std::vector<Drawing> tiles;
    std::set<std::string> outlines;
};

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
    files::Replace(project / fmt::format("assets/Levels/adventure_{}.json", pack),
                   fmt::format("{{\n  \"levels\": [\n{}\n  ],\n  \"version\": 1\n}}\n", fmt::join(levels, ",\n")));
}

} // namespace
} // namespace zelkor

int main(int argc, char** argv)
try {
    std::filesystem::path project;
    int pack = 0;
    CLI::App app("Makes one pack in PROJECT/assets/Levels anew. The same sheets and configuration give the same pack.");
    app.add_option("PROJECT", project)->required()->check(CLI::ExistingDirectory);
    app.add_option("PACK", pack, "From 0")->required()->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    zelkor::MakePack(project, pack);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
