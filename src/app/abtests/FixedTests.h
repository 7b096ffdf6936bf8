#pragma once

#include "app/abtests/GameTest.h"

namespace zelkor::abtests {

/// Tries on new players whether interstitials should wait until level 13.
class InterstitialLevel13Test final : public GameTest {
public:
    std::string GetId() const override { return "interstitial_start_level_13"; }
    bool StartRequirements() const override { return IsRemoteActive() && IsFirstSession(); }
    bool StopRequirements() const override { return !IsRemoteActive(); }
    void Activate() override;
    WeightList<int> GetGroups() const override;
};

/// Tries two shorter gaps between interstitials, for sixty days.
class InterstitialTimerTest final : public GameTest {
public:
    std::string GetId() const override { return "interstitial_timer_change"; }
    bool StartRequirements() const override;
    bool StopRequirements() const override { return IsTimeFromStartElapsed(std::chrono::days(60)); }
    void Activate() override;
    WeightList<int> GetGroups() const override;
};

/// Tries lower goals in the levels 22 to 250. It is not registered at present.
class LowGoalMultiplierTest final : public GameTest {
public:
    std::string GetId() const override { return "low_goal_levels_22_250"; }
    bool StartRequirements() const override { return IsRemoteActive() && IsLevelOrMore(22) && IsLevelLessThan(201); }
    bool StopRequirements() const override { return !IsRemoteActive(); }
    void Activate() override;
    WeightList<int> GetGroups() const override;
};

} // namespace zelkor::abtests
