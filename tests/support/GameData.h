#pragma once

#include <string>

#include "core/json/JsonUtils.h"
#include "support/TestHost.h"

namespace zelkor {

/// A player who has played before: `SeedProfile({.level = 30, .items = {{"bucks", 500}}})`.
struct ProfileSeed {
    int level = 1;
    TextMap<int> items;
    bool tutorialDone = true;
    /// The configured events up to `level` have started and the boosters that they open have been introduced, with no
    /// gift and no period left of it. Otherwise they all start when a menu first opens. Likewise the wheel has already
    /// opened by itself today.
    bool pastEventsStarted = true;
};

/// Stores that player for the game to find. Any other module is seeded with `JsonUtils::SavePref(key, record)`.
void SeedProfile(const ProfileSeed& seed);

/// Has the game load an edited copy of one of the build's documents, by serving it as a newer remote one:
///
///     OverrideDocument<PiggyData>(host, "piggy", [](PiggyData& piggy) { piggy.minLevel = 1; });
template <class T, class Edit>
void OverrideDocument(TestHost& host, const std::string& name, Edit edit, const std::string& folder = "Configs")
{
    T document = JsonUtils::FromRemoteOrConfig<T>(name, folder).OrEmpty();
    edit(document);
    ++document.version;
    host.remoteConfig.values[name] = JsonUtils::GetJsonString(document);
}

/// Loads the configuration, the flags and the profile, runs the A/B tests and sets the calendar up, all at once and
/// with no screen. It stands in for the preloader, so seed and override first. Afterwards Cfg and the modules' records
/// can simply be changed in place.
void LoadGameData();

} // namespace zelkor
