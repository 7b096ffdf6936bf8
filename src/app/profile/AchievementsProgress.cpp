/*
 * Counts progress by achievement name in the profile, and compares each new total with the steps
 * in the configuration to announce stars. The counter is stored and marked as changed before the
 * announcement, and a name that the configuration does not list is still counted, without stars.
 */
#include "app/profile/AchievementsProgress.h"

#include <algorithm>

#include "app/Cfg.h"
#include "core/stats/Stats.h"
#include "scheme/config/features/AchievementsData.h"
#include "services/stats/events/ProfileBusEvents.h"

namespace zelkor {
namespace {

// The result points into the list itself, so it is good only until the list grows or goes away.
// Null means that no entry has the name.
auto* FindNamed(auto& list, std::string_view name)
{
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.name == name; });
    return found == list.end() ? nullptr : &*found;
}

void AnnounceStar(std::string_view name, int counter)
{
    const AchievementSettingsData* achievement = FindNamed(Cfg::achievements->list.OrEmpty(), name);
    if (!achievement)
        return;
    const std::vector<int>& steps = achievement->steps.OrEmpty();
    // The star's number is the step's position from 1: with steps 5, 10 and 20, a counter of 10
    // announces star 2, and 11 announces nothing.
    const auto step = std::ranges::find(steps, counter);
    if (step != steps.end())
        Stats::Send(AchievementStarEvent(std::string(name), static_cast<int>(step - steps.begin()) + 1));
}

} // namespace

void AchievementsProgress::AddProgress(std::string_view name, int value)
{
    auto& progresses = data->progresses.OrCreate();
    AchievementProgressData* progress = FindNamed(progresses, name);
    if (!progress)
        progress = &progresses.emplace_back(AchievementProgressData{.name = name});
    progress->value += value;
    SetDirty();
    AnnounceStar(name, progress->value);
}

Nullable<AchievementProgressData> AchievementsProgress::GetProgress(std::string_view name) const
{
    if (const AchievementProgressData* progress = FindNamed(data->progresses.OrEmpty(), name))
        return *progress;
    return nullptr;
}

} // namespace zelkor
