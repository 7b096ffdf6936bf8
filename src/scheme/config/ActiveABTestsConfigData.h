#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

/// For whom one A/B test may run.
struct ActiveABTestConfigData {
    NullableText name = "";
    /// Each is "all", or a text that contains the player's.
    NullableText rooms = "all";
    NullableText platforms = "all";
    /// The group forced on whoever starts the test; -1 keeps the drawn one.
    int abGroup = -1;

    static const RecordFormatter<ActiveABTestConfigData> kFormatter;
};

/// The document "abtests": which A/B tests may run, and which must stop.
struct ActiveABTestsConfigData : VersionedConfig {
    /// The names of the entries that admit this player's room and platform.
    const std::vector<std::string>& GetActiveTests() const;
    bool IsTestActivatedRemotely(std::string_view testName) const;

    /// The first entry of that name, whatever its rooms and platforms; null when there is none.
    const ActiveABTestConfigData* GetTest(std::string_view testName) const;

    /// The test room that remote configuration gives this player.
    static std::string GetRemoteRoom();

    NullableList<ActiveABTestConfigData> list = kEmpty;
    NullableList<std::string> forceStopped = kEmpty;

    /// The names that are active for this player, worked out when first asked for. Not part of the document.
    mutable NullableList<std::string> activeTests;

    static const RecordFormatter<ActiveABTestsConfigData> kFormatter;
};

} // namespace zelkor
