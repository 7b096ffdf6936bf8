/*
 * Ties the JSON keys of a player's test state to their fields, in one table for the whole state
 * and one for a single test's entry.
 */
#include "scheme/profile/ProfileTestsData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<TestData> TestData::kFormatter = {
    {"startTime", &TestData::startTime},
};

const RecordFormatter<ProfileTestsData> ProfileTestsData::kFormatter = {
    {"room", &ProfileTestsData::room},
    {"activeTests", &ProfileTestsData::activeTests},
    {"completedTests", &ProfileTestsData::completedTests},
    {"testsData", &ProfileTestsData::testsData},
};

} // namespace zelkor
