/*
 * Turns events from the Stats bus into named events for the analytics service. Init subscribes one
 * handler for each kind of event; each handler filters, then sends directly or through
 * LogPlainEvent and LogLevelEvent. Nearly everything passes through AddUserParams, which reads the
 * profile at the moment of sending, so the profile must be loaded before Init.
 */
#include "services/stats/AnalyticsController.h"

#include "app/Flags.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/ProfileStats.h"
#include "core/utils/PlatformUtils.h"
#include "core/utils/TimeExtensions.h"
#include "engine/platform/Device.h"
#include "services/stats/LevelMilestones.h"
#include "services/stats/events/AdEvents.h"
#include "services/stats/events/LevelEvents.h"
#include "services/stats/events/MetaEvents.h"

namespace zelkor {
namespace {

constexpr int kLastMilestone = 100;

} // namespace

void AnalyticsController::Init()
{
    // With the flag set, nothing is subscribed, so clearing it later does not start the reports.
    // The handlers test it again, so setting it later does stop them.
    if (Flags::fbStatsDisabled)
        return;

    Stats::Add<AdRevenueEvent>(&LogAdRevenue);
    Stats::Add<TutorialStepEvent>(&WhenTutorialStep);
    Stats::Add<FinishLevelEvent>(&LogFinishLevel);
    Stats::Add<StartLevelEvent>(&LogStartLevel);
    LogPlainEvent("app_open");
}

void AnalyticsController::LogAdRevenue(const AdRevenueEvent& ad)
{
    if (Flags::fbStatsDisabled)
        return;

    const EventParameters parameters = {
        {"ad_platform", ad.source},     {"ad_source", ad.networkName}, {"ad_unit_name", ad.identifier},
        {"ad_format", NameOf(ad.type)}, {"value", ad.revenue},         {"currency", ad.currency},
        {"placement", ad.placement},    {"context", ad.context},       {"countryCode", ad.countryCode},
        {"precision", ad.precision},
    };
    Analytics::Get().LogEvent("ad_impression", AddUserParams(parameters));
}

void AnalyticsController::WhenTutorialStep(const TutorialStepEvent& tutorial)
{
    if (Flags::fbStatsDisabled)
        return;

    // Steps other than the first and the last are dropped.
    if (tutorial.step == TutorialStepEvent::kStarted)
        LogPlainEvent("tutorial_start");
    else if (tutorial.step == TutorialStepEvent::kCompleted)
        LogPlainEvent("tutorial_complete");
}

void AnalyticsController::LogFinishLevel(const FinishLevelEvent& finish)
{
    if (Flags::fbStatsDisabled || finish.mode != GameMode::Adventure)
        return;

    const AdventureProgressData& progress = *Profile::adventure.data;
    LogLevelEvent("level_finish", finish.level);
    // Compares the finished level with where the profile now stands. If level 7 was finished and
    // the profile is already at 8, level_up is sent for level 7; if it is still at 7, only
    // level_finish goes out.
    if (finish.level != progress.currentLevel)
        LogLevelEvent("level_up", finish.level);
    // Goes by the number of levels completed in all, not by the number of this level, and is sent
    // without the player's parameters.
    if (const auto milestone = MilestoneEventName(progress.totalCompletedLevels(), kLastMilestone))
        Analytics::Get().LogEvent(*milestone, {});
}

void AnalyticsController::LogStartLevel(const StartLevelEvent& start)
{
    if (!Flags::fbStatsDisabled && start.mode == GameMode::Adventure)
        LogLevelEvent("level_start", start.level);
}

void AnalyticsController::LogPlainEvent(const std::string& name)
{
    Analytics::Get().LogEvent(name, AddUserParams({}));
}

void AnalyticsController::LogLevelEvent(const std::string& name, int level)
{
    // Carries two levels that can differ: levelName is the level of the event, while the level
    // added by AddUserParams is the profile's current one. Finishing level 7 with the profile at 8
    // sends level7 and 8.
    Analytics::Get().LogEvent(name, AddUserParams({{"levelName", fmt::format("level{}", level)}}));
}

EventParameters AnalyticsController::AddUserParams(const EventParameters& own)
{
    const DeviceFacts& facts = Device::Get().Facts();
    EventParameters parameters = {
        {"platform", PlatformUtils::GetName()},
        {"app_version", facts.appVersion},
        {"device", facts.model},
        {"level", Profile::adventure.data->currentLevel},
        {"lang", Profile::settings.data->language.OrEmpty()},
        {"install_date", TimeExtensions::ToUnixTimestamp(Profile::stats.data->installTime)},
    };
    // Appended without merging, so an event must not reuse a name from the list above, or that
    // name would be sent twice.
    parameters.insert(parameters.end(), own.begin(), own.end());
    return parameters;
}

} // namespace zelkor
