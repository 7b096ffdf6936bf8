/*
 * Starts the attribution service and passes on advertisements shown, ad revenue, the end of the
 * tutorial, completed adventure levels and certain record counts. Init only schedules InitLater,
 * which does the starting and subscribing. The handlers then translate each event from the Stats
 * bus, and some read the profile for totals that the event does not carry.
 */
#include "services/stats/AttributionController.h"

#include <algorithm>

#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "engine/platform/Deployment.h"
#include "engine/services/Attribution.h"
#include "services/stats/LevelMilestones.h"
#include "services/stats/events/AdEvents.h"
#include "services/stats/events/LevelEvents.h"
#include "services/stats/events/MetaEvents.h"
#include "services/stats/events/ProfileBusEvents.h"

namespace zelkor {
namespace {

constexpr TimeSpan kTrackingAuthorizationWait = 60s;
constexpr int kLastMilestone = 300;
// Matched exactly: the fifth record is reported, the sixth is not, and after the thirtieth there
// are no more.
constexpr int kReportedRecordCounts[] = {2, 5, 10, 15, 20, 25, 30};

const char* ShownEventName(AdDataType type)
{
    switch (type) {
    case AdDataType::Rewarded: return "af_ad_view_reward";
    case AdDataType::Interstitial: return "af_ad_view_level";
    case AdDataType::Banner: return "af_ad_show_banner";
    }
    // Reached only by a value outside the three cases. Leaving out a default lets compilers warn
    // when a new type is added to the enum but not here.
    return "af_ad_unknown";
}

} // namespace

void AttributionController::Init()
{
    DelayedCall::Once(&InitLater);
}

// The service is started before the handlers are added, so none of them can log to it too early.
void AttributionController::InitLater()
{
    const Deployment& deployment = Deployment::current;
    Attribution::Get().Start({deployment.attributionKey, deployment.attributionSecret, kTrackingAuthorizationWait});

    Stats::Add<AdShownEvent>(&WhenAddShown);
    Stats::Add<TutorialStepEvent>(&WhenTutorialStep);
    Stats::Add<AdRevenueEvent>(&WhenAddRevenue);
    Stats::Add<FinishLevelEvent>(&WhenFinishLevel);
    Stats::Add<RecordHitedEvent>(&WhenRecordHited);
}

void AttributionController::WhenAddShown(const AdShownEvent& ad)
{
    const EventParameters arguments = {
        {"context", ad.context}, {"identifier", ad.identifier}, {"network_name", ad.networkName}};
    Attribution::Get().LogEvent(ShownEventName(ad.type), arguments);
}

void AttributionController::WhenTutorialStep(const TutorialStepEvent& tutorial)
{
    // A debug profile is kept out of the tutorial and record events; the handlers for
    // advertisements and levels do not test for it.
    if (!Profile::settings.data->debug && tutorial.step == TutorialStepEvent::kCompleted)
        Attribution::Get().LogEvent("af_tutorial_completed", {});
}

void AttributionController::WhenAddRevenue(const AdRevenueEvent& ad)
{
    Attribution::Get().ReportAdRevenue({
        .adPlatform = ad.source,
        .currency = ad.currency,
        .revenue = ad.revenue,
        .networkName = ad.networkName,
        .adType = NameOf(ad.type),
        .adUnitId = ad.identifier,
    });
}

void AttributionController::WhenFinishLevel(const FinishLevelEvent& finish)
{
    // Failed attempts are left out, whereas AnalyticsController reports a finish without looking
    // at `complete`.
    if (finish.mode != GameMode::Adventure || !finish.complete)
        return;

    Attribution::Get().LogEvent("af_level_achieved",
                                {{"af_level", std::to_string(finish.level)}, {"adventure_name", finish.puzzle}});
    // The level event above names the level just played, while this counts all completed levels,
    // so replaying level 3 does not look for a milestone at 3. The limit is 300 here, against 100
    // in AnalyticsController.
    if (const auto milestone = MilestoneEventName(Profile::adventure.data->totalCompletedLevels(), kLastMilestone))
        Attribution::Get().LogEvent(*milestone, {});
}

void AttributionController::WhenRecordHited(const RecordHitedEvent&)
{
    // The event's own contents are not used, so the profile's count must already include the new
    // record when the event is sent. A count of 5 gives af_update_record_5.
    const int count = Profile::classic.data->recordHitedTimes;
    if (!Profile::settings.data->debug && std::ranges::count(kReportedRecordCounts, count) > 0)
        Attribution::Get().LogEvent(fmt::format("af_update_record_{}", count), {});
}

} // namespace zelkor
