#include "levels/Brief.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/math/RNG.h"
#include "engine/base/Math.h"

namespace zelkor {
namespace {

constexpr int kBonusEvery = 15;
constexpr int kLastGentleLevel = 10;
constexpr int kFirstTimedLevel = 25;
constexpr int kFirstLevelOfThePlateau = 210;
constexpr float kPlateauWinRate = 0.5f;
/// The hardest level is followed by the easiest.
constexpr float kWave[] = {0.2f, 0.06f, -0.03f, 0.02f, -0.09f, -0.15f};
/// The plateau's waves are lower, its dips the most, so that no level is left to bad luck: a level that the maker's
/// sketch wins two times in five can come out a third lower in the game.
constexpr float kDeepestDipOnThePlateau = -0.05f;
constexpr float kPlateauCrests = 0.7f;

/// Where the opening brings bubbles, counters, rocks, the time limit and another board size.
const std::set<int> kIntroductions = {8, 13, 19, kFirstTimedLevel, 28};
/// These boards have a hole that one piece fills to break four lines, and five: a taste of those achievements.
const std::map<int, std::string> kFirstPieces = {{7, "s2"}, {24, "r6_b"}};

Brief Mixed(int level, IRNG& random)
{
    const auto chance = [&](float probability) { return RNG::TryLuck(probability, random); };
    Brief brief;
    brief.side = chance(0.16f) ? RNG::GetRandomElement<int>({7, 7, 9, 9, 10}, random) : 8;
    brief.isTimed = chance(0.1f);
    if (chance(0.14f))
        return brief;

    brief.hasBubbles = chance(0.3f);
    brief.hasCounters = chance(0.24f);
    brief.hasRocks = brief.side > 7 && chance(0.24f);
    const int otherGoals = brief.hasBubbles + (brief.hasCounters || brief.hasRocks);
    const int mostGoals = level < 60 || brief.isTimed ? 2 : 3;
    brief.gemColors = random.IntRange(otherGoals == 0 ? 1 : 0, mostGoals - otherGoals);
    return brief;
}

Brief Contents(int level, IRNG& random)
{
    if (level % kBonusEvery == 0)
        return {.isBonus = true};
    if (kFirstPieces.contains(level))
        return {.firstPiece = kFirstPieces.at(level)};
    return level <= kOpeningLevels ? Brief{.isTimed = level == kFirstTimedLevel} : Mixed(level, random);
}

} // namespace

Brief BriefFor(int level, IRNG& random)
{
    Brief brief = Contents(level, random);
    const float along = Clamp01(float(level - kLastGentleLevel) / (kFirstLevelOfThePlateau - kLastGentleLevel));
    float swell = kWave[(level - 1) % std::size(kWave)] * std::min(1.0f, 0.3f + 3 * along);
    if (level >= kFirstLevelOfThePlateau)
        swell *= swell < 0 ? kDeepestDipOnThePlateau / std::ranges::min(kWave) : kPlateauCrests;
    brief.winRate = std::min(0.97f, Lerp(0.9f, kPlateauWinRate, along) + swell);
    brief.moves = Lerp(20.0f, 38.0f, along) - 35 * swell;

    if (level <= kLastGentleLevel || kIntroductions.contains(level)) {
        brief.winRate = 1;
        brief.moves = std::min(11.0f + float(level) / 2, 18.0f);
    }
    if (brief.isBonus) {
        brief.winRate = 0.8f;
        brief.moves = 28;
    }
    return brief;
}

} // namespace zelkor
