#include "levels/Brief.h"

#include <map>

#include "core/math/RNG.h"
#include "engine/base/Math.h"

namespace zelkor {
namespace {

constexpr int kBonusEvery = 15;
constexpr int kLastGentleLevel = 10;
constexpr int kLastLesson = 30;
constexpr int kFirstLevelOfThePlateau = 210;
constexpr float kPlateauWinRate = 0.5f;
/// The hardest level leaves room for bad luck, and is followed by the easiest.
constexpr float kWave[] = {0.2f, 0.06f, -0.03f, 0.02f, -0.09f, -0.15f};

/// Each kind of thing arrives alone, and is met once more before anything is mixed.
const std::map<int, Brief> kIntroductions = {
    {1, {}},
    {2, {.gemColors = 1}},
    {8, {.hasBubbles = true}},
    {13, {.hasCounters = true}},
    {19, {.hasRocks = true}},
    {25, {.isTimed = true}},
    {28, {.side = 9}},
};
const std::map<int, Brief> kRepeats = {
    {4, {}},
    {7, {}},
    {11, {.hasBubbles = true}},
    {14, {}},
    {17, {.hasCounters = true}},
    {21, {.hasBubbles = true}},
    {22, {.hasRocks = true}},
    {27, {.hasCounters = true}},
};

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
    for (const auto* lessons : {&kIntroductions, &kRepeats}) {
        if (lessons->contains(level))
            return lessons->at(level);
    }
    return level <= kLastLesson ? Brief{.gemColors = level < 5 ? 1 : 2 + level / 20} : Mixed(level, random);
}

} // namespace

Brief BriefFor(int level, IRNG& random)
{
    Brief brief = Contents(level, random);
    const float along = Clamp01(float(level - kLastGentleLevel) / (kFirstLevelOfThePlateau - kLastGentleLevel));
    const float swell = kWave[(level - 1) % std::size(kWave)] * std::min(1.0f, 0.3f + 3 * along);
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
