#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Disk.h"
#include "engine/io/Preferences.h"
#include "support/TemporaryFolder.h"
#include "support/fakes/FakeAds.h"
#include "support/fakes/FakeDevice.h"
#include "support/fakes/FakeRemoteConfig.h"
#include "support/fakes/FakeServices.h"
#include "support/fakes/FakeWeb.h"
#include "support/fakes/RecordingAudio.h"
#include "support/fakes/SteppedClock.h"

namespace zelkor {

/// A host with no window, GL or sound, for the tests and the tools: fakes, a stepped clock, a data folder of its own
/// and the real assets. Making one starts nothing; a Driver runs the frames.
class TestHost : public Object {
    TemporaryFolder temporaryFolder;

public:
    struct Options {
        /// Empty for a temporary one.
        std::filesystem::path dataFolder;
        /// Otherwise the preferences stay in memory, and a flush costs nothing.
        bool savesToDisk = true;
    };

    TestHost();
    explicit TestHost(const Options& options);
    ~TestHost() override;

    /// From now on requests go through real sockets rather than to `web`.
    void UseRealWeb();

    /// Drops what was not flushed and reads the disk again, as a new process would. Flushes go through the disk given,
    /// which must outlive them.
    void ReopenPreferences(Disk& disk = Disk::Real());
    /// The text that the last flush left on disk under the key.
    std::optional<std::string> FlushedString(const std::string& key) const;

    /// The errors and exceptions that were logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// Takes only those that hold the text, and returns how many they were.
    int TakeErrors(std::string_view part);
    /// Whether any entry of any type so far holds the text.
    bool HasLogged(std::string_view part) const;

    SteppedClock clock;
    FakeDevice device;
    FakeWeb web;
    RecordingAudio audio;
    FakeRemoteConfig remoteConfig;
    FakeAnalytics analytics;
    FakeAttribution attribution;
    FakePushMessages push;
    FakeHaptics haptics;
    FakeAdNetwork ads;
    FakeStoreReview review;
    /// Every entry so far.
    std::vector<LogEntry> log;

private:
    void WhenLogged(const LogEntry& entry);

    const bool savesToDisk;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Web> realWeb;
    std::vector<std::string> errors;
};

} // namespace zelkor
