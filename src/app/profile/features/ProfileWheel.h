#pragma once

#include <vector>

#include "app/profile/ProfileModule.h"
#include "scheme/profile/features/ProfileWheelData.h"

namespace zelkor {

/// Both by the slots' positions on the wheel.
struct WheelSpinResult {
    int luckyIndex = 0;
    /// Empty unless the extra slot was won.
    std::vector<int> upgraded;
};

/// The player's spins of the wheel of fortune: a series each day of the calendar's clock, first the free spins and then
/// those for an advertisement. The slots' levels last as long as the series.
class ProfileWheel : public ProfileModule<ProfileWheelData> {
public:
    std::string GetModuleName() const override { return "wheel"; }

    /// Starts a new series when the day has changed. All that depends on the day's spins runs it first.
    void RefreshWheel();
    /// When the next series begins.
    DateTime GetRefreshDate();

    /// The spins used today, and how many a day has.
    int GetSpinsCount();
    int GetTotalSpins() const;
    /// Of the next spin.
    bool IsFreeSpin();
    bool HasSpins();
    bool IsSpinsWasted();
    int GetSlotLevel(int index) const;

    /// Never, for a wheel without slots.
    bool IsOpenedByLevel() const;
    /// The window opens by itself once a day, while there are spins.
    bool NeedAutoShow();
    void AutoShow();

    /// Uses a spin and raises the slots' levels. Paying the prize is the caller's part.
    WheelSpinResult Spin();
};

} // namespace zelkor
