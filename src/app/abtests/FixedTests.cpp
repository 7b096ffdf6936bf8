/*
 * Gives the tests written in code their draw weights and their effects. Activate picks a document
 * variant by the group drawn, and in the two interstitial tests group 0 leaves the loaded document
 * alone.
 */
#include "app/abtests/FixedTests.h"

namespace zelkor::abtests {
namespace {

// Weights count relative to their sum, so three groups of 50 get one chance in three each.
constexpr int kGroupWeight = 50;

WeightList<int> EvenGroups(int count)
{
    WeightList<int> groups;
    for (int group = 0; group < count; ++group)
        groups.Add(group, kGroupWeight);
    return groups;
}

} // namespace

void InterstitialLevel13Test::Activate()
{
    GameTest::Activate();
    if (abGroup != 0)
        ReplaceDocument("ads", "ads_inter_13");
}

WeightList<int> InterstitialLevel13Test::GetGroups() const
{
    return EvenGroups(2);
}

bool InterstitialTimerTest::StartRequirements() const
{
    return IsRemoteActive() && NotActiveTest("goal_stones_destroy") && NotActiveTest("interstitial_start_level_4");
}

void InterstitialTimerTest::Activate()
{
    GameTest::Activate();
    if (abGroup == 1)
        ReplaceDocument("ads", "ads_timer_30");
    else if (abGroup == 2)
        ReplaceDocument("ads", "ads_timer_0");
}

WeightList<int> InterstitialTimerTest::GetGroups() const
{
    return EvenGroups(3);
}

void LowGoalMultiplierTest::Activate()
{
    GameTest::Activate();
    // Group 0 names the source document itself, so it gets its own copy loaded again.
    ReplaceDocument("goalMultipliers", abGroup != 0 ? "goalMultipliers_22_250" : "goalMultipliers");
}

WeightList<int> LowGoalMultiplierTest::GetGroups() const
{
    return EvenGroups(2);
}

} // namespace zelkor::abtests
