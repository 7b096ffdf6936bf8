#pragma once

#include <vector>

#include "app/profile/ProfileModule.h"
#include "core/signals/Signal.h"
#include "scheme/profile/features/ProfileStarfallData.h"

namespace zelkor {

struct CalendarActiveRange;
struct StarfallPrizeData;

/// The player's stars and prizes in the star-collecting event.
class ProfileStarfall : public ProfileModule<ProfileStarfallData> {
public:
    std::string GetModuleName() const override { return "starfall"; }

    /// Starts from nothing, unless the record holds a run begun in that range.
    void StartEvent(const CalendarActiveRange& range);
    void AddStars(int stars);
    /// Counts the next prize as taken and returns it, for the caller to grant. It is an error when none is left.
    StarfallPrizeData TakePrize();

    /// In the order of winning; empty when the set is not configured. Holds until the configuration is replaced.
    const std::vector<StarfallPrizeData>& GetPrizePool() const;
    bool IsAllPrizesTook() const;
    /// It is an error when none is left.
    const StarfallPrizeData& GetNextPrize() const;

    Signal<> onStarsChanged;
};

} // namespace zelkor
