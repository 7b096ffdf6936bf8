/*
 * Keeps the endless mode's saved board and best score in the module's record. Each change is made
 * in `data` and followed by SetDirty, which defers the write.
 */
#include "app/profile/ClassicProgress.h"

#include <algorithm>

#include "app/Cfg.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "core/stats/Stats.h"
#include "services/stats/events/ProfileBusEvents.h"

namespace zelkor {

void ClassicProgress::CacheLevel(Nullable<LevelData> level)
{
    // The first goal's `current` serves as the score: 120 there lifts a best of 100 to 120, and 80
    // leaves it alone. It is read before `level` is moved away below.
    if (!level)
        data->currentLevelOpenCount = 0;
    else if (!level->goals.IsNullOrEmpty())
        RaiseMaxScore(level->goals->front().current);
    data->cachedLevel = std::move(level);
    SetDirty();
}

void ClassicProgress::RaiseMaxScore(int score)
{
    data->maxScore = std::max(data->maxScore, score);
    SetDirty();
}

void ClassicProgress::RecordHited()
{
    Profile::achievements.AddProgress(AchievementsProgress::RecordBeatCount, 1);
    ++data->recordHitedTimes;
    SetDirty();
    Stats::Send(RecordHitedEvent());
}

LevelData ClassicProgress::GetCurrentLevelData() const
{
    return data->cachedLevel ? *data->cachedLevel : *Cfg::classicLevel;
}

} // namespace zelkor
