#include "app/profile/RecordRepairs.h"

#include <algorithm>
#include <climits>

#include "app/config/DocumentChecks.h"
#include "engine/base/Log.h"
#include "engine/text/Utf8.h"
#include "scheme/level/LevelData.h"
#include "scheme/profile/AchievementsProgressData.h"
#include "scheme/profile/AdventureProgressData.h"
#include "scheme/profile/ClassicProgressData.h"
#include "scheme/profile/ProfileItemsData.h"
#include "scheme/profile/ProfileSettingsData.h"
#include "scheme/profile/ProfileStatsData.h"
#include "scheme/profile/features/ProfileAvatarsData.h"
#include "scheme/profile/features/ProfilePiggyData.h"
#include "scheme/profile/features/ProfileStarfallData.h"
#include "scheme/profile/features/ProfileWheelData.h"
#include "scheme/profile/features/PuzzleProgressData.h"

namespace zelkor {
namespace {

/// Multiplies the score of every line.
constexpr int kLongestCombo = 10'000;
/// Each of them flies to its place by itself after the level.
constexpr int kMostCollected = 1000;

void Limit(int& number, int least, int most)
{
    const int limited = std::clamp(number, least, most);
    if (limited != number)
        Log::Warning("The stored number {} is out of range, and counts as {}", number, limited);
    number = limited;
}

template <class... Counts>
void LimitCounts(Counts&... counts)
{
    (Limit(counts, 0, kLargestCount), ...);
}

void LimitEach(NullableMap<int>& counts, int most = kLargestCount)
{
    if (!counts)
        return;
    for (auto& [name, count] : *counts)
        Limit(count, 0, most);
}

/// An avatar of a collection is named by the collection and its number, up to 13.
constexpr std::size_t kLongestAvatar = kLongestName + 2;

/// For a text that the game writes from limited input: a longer one did not come from the game, and could take the
/// machine to lay out or to log.
void LimitText(NullableText& text, std::size_t letters)
{
    if (!text || !Utf8::IsLonger(*text, letters))
        return;
    Log::Warning("A stored text of {} bytes is longer than the game writes, and is cut to {} letters", text->size(),
                 letters);
    text = std::string(Utf8::Cut(*text, letters));
}

/// Names of things from the documents, which hold no longer ones: a longer name names nothing that the game knows.
void DropLongNames(NullableMap<int>& counts, std::size_t letters)
{
    if (!counts ||
        std::ranges::none_of(*counts, [=](const auto& entry) { return Utf8::IsLonger(entry.first, letters); }))
        return;
    TextMap<int> kept;
    for (const auto& [name, count] : *counts) {
        if (!Utf8::IsLonger(name, letters))
            kept[name] = count;
    }
    Log::Warning("{} stored names are longer than any that the game gives, and are dropped",
                 counts->size() - kept.size());
    counts = std::move(kept);
}

void LimitNames(ProfileAvatarsData& avatars)
{
    LimitText(avatars.activeCollection, kLongestName);
    for (NullableMap<int>* counts : {&avatars.duplicates, &avatars.keys, &avatars.startCount})
        DropLongNames(*counts, kLongestName);
    DropLongNames(avatars.parts, kLongestAvatar);
}

} // namespace

void Repair(AchievementsProgressData& achievements)
{
    for (AchievementProgressData& progress : achievements.progresses.OrCreate())
        LimitCounts(progress.value);
}

void Repair(AdventureProgressData& adventure)
{
    Limit(adventure.currentLevel, 1, kLargestCount);
    LimitCounts(adventure.triesCount, adventure.currentLevelFails, adventure.currentLevelOpenCount, adventure.winStreak,
                adventure.winStreakAfterRevive);
}

void Repair(ClassicProgressData& classic)
{
    LimitCounts(classic.maxScore, classic.recordHitedTimes, classic.triesCount, classic.currentLevelOpenCount);
}

void Repair(ProfileAvatarsData& avatars)
{
    for (NullableMap<int>* counts : {&avatars.duplicates, &avatars.keys, &avatars.parts, &avatars.startCount})
        LimitEach(*counts);
    LimitNames(avatars);
}

void Repair(ProfileItemsData& items)
{
    // The goods module itself keeps each count from 0 to the largest int.
    LimitEach(items.storage, INT_MAX);
}

void Repair(ProfilePiggyData& piggy)
{
    LimitCounts(piggy.boughtCounter, piggy.startLevel, piggy.startBucks);
}

void Repair(ProfileSettingsData& settings)
{
    LimitText(settings.nickname, ProfileSettingsData::kLongestNickname);
    LimitText(settings.avatar, kLongestAvatar);
}

void Repair(ProfileStarfallData& starfall)
{
    LimitCounts(starfall.startCount, starfall.stars, starfall.viewedStars, starfall.receivedPrizes);
    LimitText(starfall.prizesType, kLongestName);
}

void Repair(ProfileStatsData& stats)
{
    LimitCounts(stats.sessionId);
}

void Repair(ProfileWheelData& wheel)
{
    LimitCounts(wheel.spinCount, wheel.totalSpins, wheel.totalAdSpins);
    for (int& level : wheel.slotsLevels.OrCreate())
        LimitCounts(level);
}

void Repair(PuzzleProgressData& puzzle)
{
    LimitCounts(puzzle.freezeLevel);
}

void Repair(LevelData& level)
{
    // The screen plays a level from its start or from a save, and either is in play. A text that calls it over would
    // leave a board that takes no move and a back button that does nothing.
    if (level.state != GameState::Active) {
        Log::Warning("The stored level state {} counts as in play", int(level.state));
        level.state = GameState::Active;
    }
    if (level.goals) {
        for (GoalData& goal : *level.goals)
            LimitCounts(goal.current, goal.required);
    }
    Limit(level.comboMultiplier, 0, kLongestCombo);
    LimitCounts(level.movesCount, level.timeAfterRevive, level.levelTime, level.movesAfterRevive, level.reviveCount);
    LimitEach(level.spent);
    LimitEach(level.collected, kMostCollected);
}

} // namespace zelkor
