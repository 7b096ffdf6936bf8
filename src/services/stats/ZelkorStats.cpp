/*
 * Takes each record fired on onStats, stamps it with the shared fields, shows it in debug mode if
 * asked, and writes it as JSON. The JSON is then posted at once or put in batchList, which a check
 * made every second empties when it is full or old enough. Init has to run first, as it attaches
 * both the listener and that check.
 */
#include "services/stats/ZelkorStats.h"

#include <fmt/format.h>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/ProfileStats.h"
#include "core/json/JsonUtils.h"
#include "core/math/Uuid7.h"
#include "core/time/AsyncUtils.h"
#include "core/time/Ticker.h"
#include "core/utils/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "scheme/config/StatsConfigData.h"
#include "scheme/config/StatsSchemeData.h"
#include "services/stats/PackageReceiver.h"
#include "services/stats/WarningReceiver.h"

namespace zelkor {
namespace {

constexpr char kShowWarningsKey[] = "statWarnings";

/// Empty when there is no server.
const std::string& ServerAddress()
{
    // An address in the configuration wins over the one of the deployment.
    return Cfg::stats->url.IsNullOrEmpty() ? Deployment::current.statisticsServer : *Cfg::stats->url;
}

// The texts are taken by value so that the coroutine owns them while it is suspended; references
// to the caller's temporaries would dangle by then.
Routine StatSendRequest(std::string url, std::string json)
{
    // With the standard time-out: a server that takes connections and never answers would otherwise keep one socket
    // for each batch as long as the game runs.
    const WebResponse response = co_await Send(WebRequest::Post(std::move(url), std::move(json), "application/json"));
    if (!response.Succeeded() && Profile::settings.data->debug)
        Log::Message("[Stat] Sending error {}", response.error);
}

} // namespace

void ZelkorStats::Init()
{
    if (!Cfg::stats->enabled)
        return;

    const auto scheme = JsonUtils::LoadResource<StatsSchemeData>("Configs/statScheme");
    // Only the names are used, as the list of what a pop-up leaves out.
    for (const auto& [name, field] : scheme->defaultFields.OrEmpty())
        commonFields.push_back(name);
    // Counting starts here, so the first batch is not due by time until a whole interval has
    // passed.
    lastFlush = Clock::UtcNow();
    // Placed ahead of the other listeners, so that they can read the shared fields already filled
    // in.
    onStats.AddFirst(&ZelkorStats::WhenStatEvent);
    Ticker::onEverySecond.Add(&ZelkorStats::CheckBatch);
}

void ZelkorStats::Reset()
{
    onStats.RemoveAll();
    commonFields.clear();
    // Records that still wait are dropped here, not posted.
    batchList.clear();
    lastFlush = {};
}

bool ZelkorStats::GetShowWarnings()
{
    return Preferences::Get().GetInt(kShowWarningsKey) == 1;
}

void ZelkorStats::SetShowWarnings(bool show)
{
    Preferences::Get().SetInt(kShowWarningsKey, show ? 1 : 0);
}

void ZelkorStats::WhenStatEvent(const ZelkorStatEvent& record)
{
    // This must come first: isDebug, tested next, is set by it.
    FillCommon(record);
    if (record.isDebug && GetShowWarnings())
        ShowWarning(record);
    // Tested after the pop-up, so that records can be watched in debug mode even with no server.
    // Nothing is written or batched then.
    if (ServerAddress().empty())
        return;

    PackageReceiver package;
    record.Fill(package);
    if (Cfg::stats->batch)
        AddToBatch(package.GetString());
    else
        SendPackage(package.GetString());
}

void ZelkorStats::FillCommon(const ZelkorStatEvent& record)
{
    const DeviceFacts& facts = Device::Get().Facts();
    const ProfileSettingsData& settings = *Profile::settings.data;
    const ProfileStatsData& stats = *Profile::stats.data;

    // A new id each time, so the same object sent twice counts as two records.
    record.uuid = Uuid7::String();
    record.deviceId = PlatformUtils::GetDeviceId();
    record.appVersion = facts.appVersion;
    record.platform = PlatformUtils::GetName();
    record.device = facts.model;
    record.language = settings.language.OrEmpty();
    record.country = settings.country.OrEmpty();
    record.installTimestamp = stats.installTime;
    record.clientTimestamp = Clock::UtcNow();
    record.currentLevel = Profile::adventure.data->currentLevel;
    record.installAppVersion = stats.installVersion.OrEmpty();
    record.adid = PlatformUtils::GetAdsId();
    record.sessionId = stats.sessionId;
    record.isDebug = settings.debug;
    // GetName is virtual, so this is the name of the subclass, such as "revive_use".
    record.eventName = record.GetName();
}

void ZelkorStats::ShowWarning(const ZelkorStatEvent& record)
{
    // With addCommonFieldsToWarning the skip list is empty, and the shared fields are shown as
    // well.
    WarningReceiver warning(record.GetName(), addCommonFieldsToWarning ? std::vector<std::string>() : commonFields);
    record.Fill(warning);
    warning.Log();
}

void ZelkorStats::AddToBatch(std::string package)
{
    batchList.push_back(std::move(package));
}

void ZelkorStats::SendPackage(std::string package)
{
    AsyncUtils::StartRoutine(StatSendRequest(ServerAddress() + "/event", std::move(package)));
}

void ZelkorStats::CheckBatch()
{
    // Tested once a second and not on each record, so a batch can exceed the limit: with a limit
    // of 20, 25 records fired within one second go out in one post.
    const bool isFull = std::ssize(batchList) >= Cfg::stats->maxBatchSize;
    // The clock can be put back.
    const bool isDue = std::chrono::abs(Clock::UtcNow() - lastFlush) >= std::chrono::seconds(Cfg::stats->flushInterval);
    if (isFull || isDue)
        SendBatch();
}

void ZelkorStats::SendBatch()
{
    // Set even when there is nothing to send. Otherwise an idle spell would leave the batch
    // overdue, and the next record would go out almost alone.
    lastFlush = Clock::UtcNow();
    if (batchList.empty())
        return;

    // The entries are already JSON objects, so they are only joined: {"a":1} and {"b":2} give
    // {"data":[{"a":1},{"b":2}]}. Doubled braces are fmt's way to write a single one.
    std::string json = fmt::format(R"({{"data":[{}]}})", fmt::join(batchList, ","));
    // The text above holds its own copy, so records that come during the request start a new
    // batch.
    batchList.clear();
    AsyncUtils::StartRoutine(StatSendRequest(ServerAddress() + "/batch", std::move(json)));
}

} // namespace zelkor
