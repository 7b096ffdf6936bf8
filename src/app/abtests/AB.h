#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/abtests/ABTest.h"
#include "core/values/OrderedMap.h"

namespace zelkor {

/// Owns the A/B tests for the whole run, and decides once per launch which stop, which start and with what group.
/// Every list is in the order of registration.
class AB {
public:
    static void EmbedTest(std::unique_ptr<ABTest> test);

    /// Takes the last launch's running tests with their groups, and the completed ones. Stops, starts, and then
    /// activates whatever runs.
    static void Init(const TextMap<int>& activeIds, const std::vector<std::string>& completedIds,
                     const std::vector<std::string>& forceStopped);

    /// Null when there is none.
    static ABTest* GetTest(std::string_view id);
    static std::vector<ABTest*> GetActiveTests() { return TestsWith(&ABTest::isActive); }
    static std::vector<ABTest*> GetCompletedTests() { return TestsWith(&ABTest::isCompleted); }

    /// Drops every test, as before the first registration.
    static void Clear() { embedTests.clear(); }

private:
    static std::vector<ABTest*> TestsWith(bool ABTest::*state);

    static inline std::vector<std::unique_ptr<ABTest>> embedTests;
};

} // namespace zelkor
