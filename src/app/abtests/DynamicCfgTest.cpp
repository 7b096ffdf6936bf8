/*
 * Turns a configuration record into a test by mapping its rule names to checks and its groups to
 * weights and document variants. A group is known by its place in the list: GetGroups hands out
 * the places, and Activate uses the stored one as an index. Reordering the groups therefore moves
 * players to another variant.
 */
#include "app/abtests/DynamicCfgTest.h"

#include <algorithm>

namespace zelkor::abtests {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

} // namespace

bool DynamicCfgTest::StartRequirements() const
{
    return data.minVersion <= version &&
           std::ranges::all_of(data.start.OrEmpty(), [this](const auto& rule) { return AllowsStart(rule); });
}

bool DynamicCfgTest::StopRequirements() const
{
    // The rules must all hold together, and an empty list holds.
    return std::ranges::all_of(data.stop.OrEmpty(), [this](const auto& rule) { return AllowsStop(rule); });
}

bool DynamicCfgTest::AllowsStart(const TestRequirementData& requirement) const
{
    if (requirement.rule == "IsFirstSession")
        return IsFirstSession();
    if (requirement.rule == "IsRemoteActive")
        return IsRemoteActive();
    if (requirement.rule == "IsLevelOrMore")
        return IsLevelOrMore(requirement.value);
    if (requirement.rule == "IsLevelLessThan")
        return IsLevelLessThan(requirement.value);
    if (requirement.rule == "NotActiveTest")
        return NotActiveTest(requirement.id.OrEmpty());
    // An unknown rule keeps the test from starting.
    return false;
}

bool DynamicCfgTest::AllowsStop(const TestRequirementData& requirement) const
{
    if (requirement.rule == "!IsRemoteActive")
        return !IsRemoteActive();
    // The value is in days: 2 gives 172800 seconds.
    if (requirement.rule == "IsTimeFromStartElapsed")
        return IsTimeFromStartElapsed(Seconds(requirement.value * kSecondsPerDay));
    return true;
}

void DynamicCfgTest::Activate()
{
    GameTest::Activate();
    const std::vector<TestGroupData>& groups = data.groups.OrEmpty();
    // The group may come from an earlier launch, when the document had more groups.
    if (abGroup >= 0 && abGroup < std::ssize(groups))
        ReplaceDocument(data.cfg.OrEmpty(), groups[abGroup].cfg.OrEmpty());
}

WeightList<int> DynamicCfgTest::GetGroups() const
{
    WeightList<int> groups;
    for (const TestGroupData& group : data.groups.OrEmpty())
        groups.Add(groups.Count(), group.weight);
    return groups;
}

} // namespace zelkor::abtests
