/*
 * Registers the fixed tests, then the dynamic ones that this version can run, and hands AB the
 * stored states to work from. What AB decides goes back into the profile as the next launch's
 * starting point.
 */
#include "app/abtests/RunTests.h"

#include "app/Cfg.h"
#include "app/abtests/AB.h"
#include "app/abtests/DynamicCfgTest.h"
#include "app/abtests/FixedTests.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileTests.h"
#include "engine/base/Log.h"
#include "scheme/config/ActiveABTestsConfigData.h"

namespace zelkor::abtests {
namespace {

void Register(std::unique_ptr<ABTest> test)
{
    const std::string id = test->GetId();
    // The first test to take an id keeps it. The fixed tests are embedded before the dynamic ones,
    // so a configured record cannot displace them.
    if (id.empty() || AB::GetTest(id))
        Log::Error("The dynamic test '{}' is not registered: it needs an id of its own", id);
    else if (test->GetGroups().GetTotalWeight() <= 0)
        Log::Error("The dynamic test '{}' is not registered: it has no group with a weight", id);
    else
        AB::EmbedTest(std::move(test));
}

} // namespace

void RunTests()
{
    AB::EmbedTest(std::make_unique<InterstitialLevel13Test>());
    AB::EmbedTest(std::make_unique<InterstitialTimerTest>());
    for (const DynamicTestData& record : Cfg::abDynamic->tests.OrEmpty()) {
        if (record.minVersion <= DynamicCfgTest::version)
            Register(record.GetTest());
    }

    // A reference to the live profile data, so Init has to be done with these lists before
    // SetTestStates changes them.
    const ProfileTestsData& stored = *Profile::tests.data;
    AB::Init(stored.activeTests.OrEmpty(), stored.completedTests.OrEmpty(), Cfg::ab->forceStopped.OrEmpty());
    Profile::tests.SetTestStates(AB::GetActiveTests(), AB::GetCompletedTests());
}

} // namespace zelkor::abtests
