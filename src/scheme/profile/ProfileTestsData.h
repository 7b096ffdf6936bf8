#pragma once

#include "core/json/Record.h"
#include "engine/time/DateTime.h"

namespace zelkor {

struct TestData {
    /// In calendar time.
    DateTime startTime;

    static const RecordFormatter<TestData> kFormatter;
};

/// The saved state "tests": the A/B tests that this player is in or has been through, by test id.
struct ProfileTestsData {
    /// -1 takes the room from remote configuration.
    int room = -1;
    /// The player's group in each.
    NullableMap<int> activeTests = kEmpty;
    NullableList<std::string> completedTests = kEmpty;
    NullableMap<TestData> testsData = kEmpty;

    static const RecordFormatter<ProfileTestsData> kFormatter;
};

} // namespace zelkor
