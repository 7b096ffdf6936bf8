#pragma once

#include <memory>

#include "core/json/VersionedConfig.h"

namespace zelkor {

class ABTest;

struct TestGroupData {
    int weight = 50;
    /// The document that this group gets in place of the test's.
    NullableText cfg;

    static const RecordFormatter<TestGroupData> kFormatter;
};

/// A start or stop rule by name, with the other test's id or the number that it may need.
struct TestRequirementData {
    NullableText rule;
    NullableText id;
    int value = 0;

    static const RecordFormatter<TestRequirementData> kFormatter;
};

/// An A/B test that swaps one configuration document.
struct DynamicTestData {
    /// A new test that follows this record.
    std::unique_ptr<ABTest> GetTest() const;

    NullableText id;
    /// The document that the groups replace.
    NullableText cfg;
    /// The lowest version of the game's test support that can run it.
    int minVersion = 1;
    /// A group's number is its index.
    NullableList<TestGroupData> groups = kEmpty;
    /// All the rules of a list must hold.
    NullableList<TestRequirementData> start = kEmpty;
    NullableList<TestRequirementData> stop = kEmpty;

    static const RecordFormatter<DynamicTestData> kFormatter;
};

/// The document "abdynamic": the A/B tests that exist only in configuration.
struct DynamicTestsData : VersionedConfig {
    NullableList<DynamicTestData> tests = kEmpty;

    static const RecordFormatter<DynamicTestsData> kFormatter;
};

} // namespace zelkor
