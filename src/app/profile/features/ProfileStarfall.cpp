/*
 * Keeps one run of the star event: the stars, the prizes taken and the name of the prize set. The
 * set is chosen when a run starts and then looked up by that name in the configuration. The count
 * of prizes taken is also the index of the next one in the pool.
 */
#include "app/profile/features/ProfileStarfall.h"

#include "app/Cfg.h"
#include "core/calendar/CalendarActiveRange.h"
#include "core/stats/Stats.h"
#include "scheme/config/features/StarfallData.h"
#include "services/stats/events/MetaEvents.h"

namespace zelkor {

void ProfileStarfall::StartEvent(const CalendarActiveRange& range)
{
    // A record without its prize set has lost the run that it held.
    if (std::exchange(data->started, range.startTime) != range.startTime || data->prizesType.IsNullOrEmpty()) {
        data->stars = data->viewedStars = data->receivedPrizes = 0;
        ++data->startCount;
        data->prizesType = Cfg::starfall->prizes->front().first;
        Stats::Send(StarsUpdateEvent(data->receivedPrizes, data->startCount, "start"));
    }
    SetDirty();
}

void ProfileStarfall::AddStars(int stars)
{
    data->stars += stars;
    SetDirty();
    onStarsChanged.Fire();
}

StarfallPrizeData ProfileStarfall::TakePrize()
{
    // Copied before the count goes up, after which GetNextPrize would give the following prize.
    const StarfallPrizeData prize = GetNextPrize();
    ++data->receivedPrizes;
    data->viewedStars = prize.stars;
    SetDirty();
    Stats::Send(StarsUpdateEvent(data->receivedPrizes, data->startCount, "update"));
    return prize;
}

const std::vector<StarfallPrizeData>& ProfileStarfall::GetPrizePool() const
{
    // Static, so that the returned reference outlives the call.
    static const std::vector<StarfallPrizeData> none;
    const auto* pool = Cfg::starfall->prizes.OrEmpty().Find(data->prizesType.OrEmpty());
    return pool ? *pool : none;
}

bool ProfileStarfall::IsAllPrizesTook() const
{
    // An unknown set has an empty pool and counts as all taken, since 0 >= 0.
    return data->receivedPrizes >= std::ssize(GetPrizePool());
}

const StarfallPrizeData& ProfileStarfall::GetNextPrize() const
{
    return GetPrizePool().at(std::size_t(data->receivedPrizes));
}

} // namespace zelkor
