/*
 * Logs and reports a test's start, activation and stop, and answers what the tests' rules ask
 * about the player. Start settles the group and stamps the start time into the profile's record of
 * the test; Activate and IsTimeFromStartElapsed read that stamp back through activeTestData, so
 * their answers rest on a Start made in this launch or an earlier one.
 */
#include "app/abtests/GameTest.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileTests.h"
#include "core/json/JsonUtils.h"
#include "core/stats/Stats.h"
#include "engine/base/Log.h"
#include "scheme/config/ActiveABTestsConfigData.h"
#include "services/stats/ZelkorStats.h"
#include "services/stats/events/ProfileBusEvents.h"
#include "services/stats/records/TestRecords.h"

namespace zelkor::abtests {
namespace {

/// In seconds. Tests run before the statistics client and the adapters have begun to listen.
constexpr float kReportDelay = 1;
constexpr int kNoForcedGroup = -1;

} // namespace

void GameTest::Start()
{
    const ActiveABTestConfigData* entry = Cfg::ab->GetTest(GetId());
    // Any other number, 0 included, replaces the group. This comes before the reports below, so
    // that they carry the group in force.
    if (entry && entry->abGroup != kNoForcedGroup)
        abGroup = entry->abGroup;
    // Written through a reference into the profile's data, so the module has to be told of the
    // change by hand.
    activeTestData().startTime = Profile::events.GetTime();
    Profile::tests.SetDirty();

    Log::Message("Test {}:{} started!", GetId(), abGroup);
    Stats::SendLater(TestStartedEvent(GetId(), abGroup), kReportDelay);
    ZelkorStats::SendLater(AbTestStartStatEvent(GetId(), abGroup), kReportDelay);
}

void GameTest::Activate()
{
    Log::Message("[ZelkorStats] Activate {}", GetId());
    ZelkorStats::SendLater(AbTestGoingStatEvent(GetId(), abGroup, activeTestData().startTime), kReportDelay);
}

void GameTest::Stop()
{
    Log::Message("Test {}:{} stopped!", GetId(), abGroup);
    Stats::SendLater(TestStoppedEvent(GetId(), abGroup), kReportDelay);
}

bool GameTest::IsRemoteActive() const
{
    return Cfg::ab->IsTestActivatedRemotely(GetId());
}

bool GameTest::IsTimeFromStartElapsed(TimeSpan span) const
{
    // The comparison is strict: with a start at 100 and a span of 50, the answer is still false at
    // 150.
    return activeTestData().startTime.AddClamped(span) < Profile::events.GetTime();
}

bool GameTest::IsLevelOrMore(int level)
{
    return Profile::adventure.data->currentLevel >= level;
}

bool GameTest::IsLevelLessThan(int level)
{
    return !IsLevelOrMore(level);
}

bool GameTest::NotActiveTest(std::string_view testName)
{
    // RunTests stores the new states only after AB::Init has returned, so a rule asked before that
    // sees the earlier ones. A null list makes each test count as not active.
    return !Profile::tests.data->activeTests.OrEmpty().contains(testName);
}

bool GameTest::IsFirstSession()
{
    return Application::isFirstSession;
}

TestData& GameTest::activeTestData() const
{
    return Profile::tests.GetTestData(GetId());
}

void GameTest::ReplaceDocument(std::string_view source, std::string_view variant) const
{
    // A group without a variant keeps the document.
    if (variant.empty())
        return;
    // An Error stops here, so a subclass that swaps several documents goes on to its next one.
    try {
        if (!Cfg::Replace(source, variant))
            Log::Warning("Test {} keeps the document {}, which no variant {} can replace", GetId(), source,
                         JsonUtils::SerializeString(std::string(variant)));
    } catch (const Error& error) {
        Log::Error("Test {} keeps the document {}, for its variant {} is not used: {}", GetId(), source,
                   JsonUtils::SerializeString(std::string(variant)), error.what());
    }
}

} // namespace zelkor::abtests
