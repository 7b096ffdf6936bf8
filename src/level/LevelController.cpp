#include "level/LevelController.h"

#include <algorithm>
#include <climits>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "core/json/JsonUtils.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "level/LevelPanel.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/puzzles/PuzzleManager.h"
#include "scheme/level/LevelReplacementData.h"
#include "services/stats/events/LevelEvents.h"
#include "services/stats/records/LevelRecords.h"
#include "ui/images/ImageCache.h"

namespace zelkor {
namespace {

/// Saves of version 1 cannot be trusted on these levels.
constexpr int kProblemLevelsV1[] = {35, 47, 59, 64, 71, 83, 88, 95, 107, 112, 119, 136, 160, 184, 208};

void SendOpen(std::string levelType, std::string levelName, int openCount, int retryCount)
{
    LevelOpenStatEvent record;
    record.levelType = std::move(levelType);
    record.levelName = std::move(levelName);
    record.openCount = openCount;
    record.retryCount = retryCount;
    ZelkorStats::Send(record);
}

/// False for a save that cannot be restored. The caller then starts afresh, so that it never locks its mode.
bool TryResume(const Nullable<LevelData>& save, bool isProblemLevelV1, GameMode mode)
{
    if (!save)
        return false;
    if (!save->IsValid(isProblemLevelV1)) {
        Log::Warning("The saved level is dropped, as it cannot be resumed: version {}, {} rows for a board of {} by {}",
                     save->version, save->field.OrEmpty().size(), save->cols, save->rows);
        return false;
    }
    // Show closes the panel before it throws, so the caller can open another level straight away.
    try {
        LevelPanel::Show(*save, true, mode);
        return true;
    } catch (const Error& error) {
        Log::Warning("The saved level is dropped. {}", error.what());
        return false;
    }
}

/// The level of the same place in the build's first pack.
LevelData StandInFor(int levelNumber)
{
    const auto levels = *JsonUtils::LoadResource<LevelPackData>("Levels/adventure_0")->levels;
    // Levels count from 1 and wrap round the pack: with 50 levels, number 51 gives index 50 % 50 =
    // 0, the first one.
    return levels.at(std::size_t(levelNumber - 1) % levels.size());
}

/// Some faults of a remote level show only as it is built, and no slip on the server may lock the adventure.
void ShowCurrentLevel()
{
    // Fetches the level anew at each call, so the second call picks up the replacement entered
    // below.
    const auto show = [] { LevelPanel::Show(Profile::adventure.GetCurrentLevelData(), false, GameMode::Adventure); };
    try {
        show();
    } catch (const Error& error) {
        const int number = Profile::adventure.data->currentLevel;
        Log::Error("Another level is played in place of level {}. {}", number, error.what());
        Profile::adventure.CacheLevel(nullptr);
        Cfg::replacements->levels.OrCreate()[std::to_string(number)] = StandInFor(number);
        show();
    }
}

void PlayNewAdventure()
{
    // What the last win left for the menu must not turn up again after this try.
    LevelController::collected.clear();
    Profile::adventure.CacheLevel(nullptr);
    // Only a fresh start counts as a try, so resuming a save leaves the number alone.
    ++Profile::adventure.data->triesCount;

    StartLevelEvent event;
    event.mode = GameMode::Adventure;
    event.puzzle = LevelController::GetStatPuzzleName();
    event.level = Profile::adventure.data->currentLevel;
    Stats::Send(event);
    ShowCurrentLevel();
}

} // namespace

bool LevelController::PlayAdventure(bool hasAvatars)
{
    // Comes before any count or event, so asking for a level that does not exist leaves no trace.
    if (!Profile::adventure.HasNextLevel())
        return false;

    DelayedCall::Once(WholeRun(), [] { ImageCache::ClearUnusedImages(); });
    Profile::events.StopEvents();
    // Settled before the panel is shown on either path, since the level depends on it while it is
    // being built.
    isAvatarsWasActive = hasAvatars || AvatarsManager::IsActivePhase();

    AdventureProgressData& progress = *Profile::adventure.data;
    // The event carries the number of opens before this one, whereas PlayClassic raises its count
    // first and reports it with this open included.
    SendOpen("adventure", std::to_string(progress.currentLevel), progress.currentLevelOpenCount,
             progress.currentLevelFails);
    ++progress.currentLevelOpenCount;
    Profile::adventure.SetDirty();

    // Concerns the level number alone. Whether it matters for this save is up to IsValid, which
    // also knows the save's version.
    const bool isProblemLevelV1 = std::ranges::count(kProblemLevelsV1, progress.currentLevel) > 0;
    if (!TryResume(progress.cachedLevel, isProblemLevelV1, GameMode::Adventure))
        PlayNewAdventure();
    // Set for a resumed level too, so GetLevelSeconds counts from this opening and leaves out
    // earlier sittings.
    startLevelTime = Clock::LocalNow();
    return true;
}

bool LevelController::PlayClassic()
{
    ClassicProgressData& progress = *Profile::classic.data;
    ++progress.currentLevelOpenCount;
    Profile::classic.SetDirty();
    SendOpen("classic", "classic", progress.currentLevelOpenCount, progress.triesCount);

    // The list of problem levels is for the adventure, so a classic save is never checked against
    // it.
    if (!TryResume(progress.cachedLevel, false, GameMode::Classic))
        PlayNewClassic();
    startLevelTime = Clock::LocalNow();
    return true;
}

void LevelController::PlayNewClassic()
{
    ClassicProgressData& progress = *Profile::classic.data;
    collected.clear();
    // Dropped before the new board is shown, so the abandoned game cannot be resumed if that
    // fails.
    progress.cachedLevel = nullptr;
    ++progress.triesCount;
    Profile::classic.SetDirty();

    StartLevelEvent event;
    event.mode = GameMode::Classic;
    // Taken after the count was raised, so this try is included.
    event.currentTry = progress.triesCount;
    Stats::Send(event);
    LevelPanel::Show(*Cfg::classicLevel, false, GameMode::Classic);
}

// Fractions are dropped, so 59.9 gives 59. A clock set back since the opening gives a negative
// number.
int LevelController::GetLevelSeconds()
{
    // Before any level the start is the earliest time, which is more seconds ago than an int can count.
    return int(std::clamp<double>(TotalSeconds(Clock::LocalNow() - startLevelTime), INT_MIN, INT_MAX));
}

// Before any puzzle has a state the statistics get a fixed word, and a puzzle without an id gives
// an empty text.
std::string LevelController::GetStatPuzzleName()
{
    return PuzzleManager::currentState ? PuzzleManager::currentState->puzzleData.id.OrEmpty() : "not_started";
}

} // namespace zelkor
