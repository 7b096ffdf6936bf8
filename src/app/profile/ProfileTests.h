#pragma once

#include "app/profile/ProfileModule.h"
#include "scheme/profile/ProfileTestsData.h"

namespace zelkor {

class ABTest;

/// Remembers the running and the finished A/B tests between launches.
class ProfileTests : public ProfileModule<ProfileTestsData> {
public:
    std::string GetModuleName() const override { return "tests"; }

    /// Stores exactly these, and forgets every other test.
    void SetTestStates(const std::vector<ABTest*>& activeTests, const std::vector<ABTest*>& completedTests);
    /// Does nothing for a test that is not running.
    void UpdateGroup(std::string_view activeTestName, int value);

    int GetRoom() const { return data->room; }
    void SetRoom(int room);

    /// Made when absent. Holds until another test's is made.
    TestData& GetTestData(std::string_view testName) { return data->testsData.OrCreate()[testName]; }
};

} // namespace zelkor
