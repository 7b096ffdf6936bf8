/*
 * Binds the A/B test document to its JSON keys, and looks up a test by name or the player's room
 * in remote configuration.
 */
#include "scheme/config/ActiveABTestsConfigData.h"

#include "core/json/RecordFormatter.h"
#include "engine/services/RemoteConfig.h"

namespace zelkor {

const RecordFormatter<ActiveABTestConfigData> ActiveABTestConfigData::kFormatter = {
    {"name", &ActiveABTestConfigData::name},
    {"rooms", &ActiveABTestConfigData::rooms},
    {"platforms", &ActiveABTestConfigData::platforms},
    {"abGroup", &ActiveABTestConfigData::abGroup},
};

const RecordFormatter<ActiveABTestsConfigData> ActiveABTestsConfigData::kFormatter = {
    {"list", &ActiveABTestsConfigData::list},
    {"forceStopped", &ActiveABTestsConfigData::forceStopped},
    {"version", &ActiveABTestsConfigData::version},
};

// Compares names exactly and in list order, so the first of two equal names wins. The result
// points into `list`, and must not be used after that list changes.
const ActiveABTestConfigData* ActiveABTestsConfigData::GetTest(std::string_view testName) const
{
    for (const ActiveABTestConfigData& test : list.OrEmpty()) {
        if (test.name == testName)
            return &test;
    }
    return nullptr;
}

std::string ActiveABTestsConfigData::GetRemoteRoom()
{
    return RemoteConfig::Get().GetString("room");
}

} // namespace zelkor
