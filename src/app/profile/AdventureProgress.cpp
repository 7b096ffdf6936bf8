/*
 * Picks the level to play and keeps the player's counters. GetCurrentLevelData tries the level
 * cached in the profile, then a replacement for the current number, then the debug pack, and last
 * the regular pack. One regular pack is held at a time, and packIndex tells which; the public
 * getters return copies, so a level outlives a change of pack.
 */
#include "app/profile/AdventureProgress.h"

#include <algorithm>
#include <cmath>

#include "app/Cfg.h"
#include "app/config/DocumentChecks.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "core/json/JsonUtils.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/level/LevelGoalMultiplierData.h"
#include "scheme/level/LevelReplacementData.h"

namespace zelkor {
namespace {

constexpr int kPackSize = 100;
constexpr int kDebugPack = 1;
constexpr float kMultiplierTolerance = 1e-6f;

float GoalMultiplier(int index)
{
    // Both ends of a range belong to it, and where ranges overlap the first one listed wins.
    for (const auto& range : Cfg::goalMultipliers->ranges.OrEmpty()) {
        if (range.first <= index && index <= range.last)
            return range.multiplier;
    }
    return 1;
}

bool ScalesGoals(float multiplier)
{
    // Zero, negative numbers and NaN scale nothing, nor does a multiplier that differs from 1 only
    // by rounding. The tolerance grows with multipliers above 1.
    return multiplier > 0 && std::abs(1 - multiplier) >= kMultiplierTolerance * std::max(multiplier, 1.0f);
}

LevelData* FindReplacement(int levelNumber)
{
    auto& levels = Cfg::replacements->levels;
    return levels ? levels->Find(std::to_string(levelNumber)) : nullptr;
}

int IndexInLoop(int index)
{
    const int count = Cfg::main->levelsCount;
    const int start = Cfg::main->repeatStart;
    if (start == 0 || index < count)
        return index;
    // Without this check a start equal to the count would divide by zero below.
    if (start < 0 || start >= count)
        throw Error("The document main has the repeatStart {}, which is not among its {} levels", start, count);
    // With 300 levels and a repeatStart of 100, index 300 plays 100, 499 plays 299, and 500 plays
    // 100 again.
    return start + (index - count) % (count - start);
}

std::string PackName(int pack)
{
    return fmt::format("adventure_{}", pack);
}

Nullable<LevelPackData> LoadPack(int pack)
{
    // The last pack may be short: of 250 levels, pack 2 needs only 50.
    const int leastLevels = std::min(kPackSize, Cfg::main->levelsCount - pack * kPackSize);
    return JsonUtils::FromRemoteOrConfig<LevelPackData>(PackName(pack), "Levels", [&](const LevelPackData& remote) {
        CheckPack(remote, pack * kPackSize + 1, leastLevels);
        return true;
    });
}

LevelData& LevelOf(Nullable<LevelPackData>& pack, int index)
{
    if (!pack)
        throw Error("The level pack {} is missing", PackName(index / kPackSize));
    // The test for a negative index is needed on its own. Level number 0 gives index -1, which
    // still divides to pack 0, and its remainder of -1 would pass the size check.
    if (index < 0 || index % kPackSize >= std::ssize(pack->levels.OrEmpty()))
        throw Error("The level pack {} lacks level {}", PackName(index / kPackSize), index + 1);
    return pack->levels->at(index % kPackSize);
}

} // namespace

bool AdventureProgress::HasNextLevel() const
{
    return Cfg::main->repeatStart != 0 || data->totalCompletedLevels() < Cfg::main->levelsCount;
}

LevelData AdventureProgress::GetCurrentLevelData(bool* isFromCache)
{
    if (isFromCache)
        *isFromCache = !data->cachedLevel.IsNull();
    if (data->cachedLevel)
        return *data->cachedLevel;

    // Ranges and replacements go by the player's running progress, not by the looped index, so a
    // repeated level can get another multiplier than it had the first time.
    const float multiplier = GoalMultiplier(data->totalCompletedLevels());
    if (LevelData* replacement = FindReplacement(data->currentLevel)) {
        replacement->levelGoalMultiplier = multiplier;
        return *replacement;
    }

    const int index = IndexInLoop(data->totalCompletedLevels());
    // Debug levels cover only as much of pack 1 as they fill: three of them serve indexes 100 to
    // 102, and 103 comes from the regular pack.
    const bool isTestLevel =
        index / kPackSize == kDebugPack && index % kPackSize < std::ssize(debugPackData.OrEmpty().levels.OrEmpty());
    LevelData& level = isTestLevel ? LevelOf(debugPackData, index) : PackLevel(index);
    if (ScalesGoals(multiplier))
        level.levelGoalMultiplier = multiplier;
    return level;
}

LevelData AdventureProgress::GetConfigLevelData(int levelNumber)
{
    return PackLevel(levelNumber - 1);
}

LevelData& AdventureProgress::PackLevel(int index)
{
    if (const int pack = index / kPackSize; pack != packIndex) {
        // The index changes only after the load, so an error thrown there leaves the old pack and
        // its index matching.
        packData = LoadPack(pack);
        packIndex = pack;
    }
    return LevelOf(packData, index);
}

void AdventureProgress::CacheLevel(Nullable<LevelData> level)
{
    data->cachedLevel = std::move(level);
    SetDirty();
}

void AdventureProgress::CompleteLevel()
{
    Profile::achievements.AddProgress(AchievementsProgress::CompleteLevels, 1);
    // Otherwise GetCurrentLevelData would go on returning the finished level.
    data->cachedLevel = nullptr;
    data->currentLevelFails = 0;
    data->currentLevelOpenCount = 0;
    ++data->currentLevel;
    ++data->winStreak;
    ++data->winStreakAfterRevive;
    SetDirty();
}

void AdventureProgress::FailLevel()
{
    data->winStreak = 0;
    data->winStreakAfterRevive = 0;
    ++data->currentLevelFails;
    // This also marks the counters above as changed.
    CacheLevel(nullptr);
}

void AdventureProgress::Revive()
{
    data->winStreakAfterRevive = 0;
    SetDirty();
}

void AdventureProgress::Unload()
{
    ProfileModule::Unload();
    debugPackData = {};
    // No pack has this index, so the next level loads its pack anew instead of looking in the
    // emptied one.
    packIndex = -1;
    packData = {};
}

} // namespace zelkor
