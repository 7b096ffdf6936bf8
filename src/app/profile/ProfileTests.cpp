/*
 * Mirrors the A/B tests into the profile record: running ones with their group, finished ones by
 * id, and the data of each test for as long as it stays active.
 */
#include "app/profile/ProfileTests.h"

#include "app/abtests/ABTest.h"

namespace zelkor {

void ProfileTests::SetTestStates(const std::vector<ABTest*>& activeTests, const std::vector<ABTest*>& completedTests)
{
    data->activeTests = kEmpty;
    for (const ABTest* test : activeTests)
        (*data->activeTests)[test->GetId()] = test->abGroup;

    data->completedTests = kEmpty;
    for (const ABTest* test : completedTests)
        data->completedTests->push_back(test->GetId());

    // Must come after activeTests is refilled, which it checks against. With data for a and b and
    // only b active, a's data is dropped.
    TextMap<TestData> stillRunning;
    for (const auto& [id, testData] : data->testsData.OrEmpty()) {
        if (data->activeTests->contains(id))
            stillRunning[id] = testData;
    }
    data->testsData = std::move(stillRunning);
    SetDirty();
}

void ProfileTests::UpdateGroup(std::string_view activeTestName, int value)
{
    int* group = data->activeTests.OrCreate().Find(activeTestName);
    if (!group)
        return;
    *group = value;
    SetDirty();
}

void ProfileTests::SetRoom(int room)
{
    data->room = room;
    SetDirty();
}

} // namespace zelkor
