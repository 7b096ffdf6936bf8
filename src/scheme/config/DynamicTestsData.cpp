/*
 * Pairs keys with members for the A/B test document and its nested records: the document holds
 * tests, and a test holds groups and two lists of requirements.
 */
#include "scheme/config/DynamicTestsData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// "cfg" here is the group's own replacement document, while the "cfg" of the test names the
// document being replaced.
const RecordFormatter<TestGroupData> TestGroupData::kFormatter = {
    {"weight", &TestGroupData::weight},
    {"cfg", &TestGroupData::cfg},
};

const RecordFormatter<TestRequirementData> TestRequirementData::kFormatter = {
    {"rule", &TestRequirementData::rule},
    {"id", &TestRequirementData::id},
    {"value", &TestRequirementData::value},
};

// "start" and "stop" share one record type, so a rule takes the same three keys in both lists.
const RecordFormatter<DynamicTestData> DynamicTestData::kFormatter = {
    {"id", &DynamicTestData::id},
    {"cfg", &DynamicTestData::cfg},
    {"minVersion", &DynamicTestData::minVersion},
    {"groups", &DynamicTestData::groups},
    {"start", &DynamicTestData::start},
    {"stop", &DynamicTestData::stop},
};

const RecordFormatter<DynamicTestsData> DynamicTestsData::kFormatter = {
    {"tests", &DynamicTestsData::tests},
    {"version", &DynamicTestsData::version},
};

} // namespace zelkor
