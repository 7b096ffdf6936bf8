#pragma once

#include "services/stats/IStatReceiver.h"

namespace zelkor {

/// The base of every record for the game's own statistics server. The sender sets only the fields of its subclass:
/// these are set by ZelkorStats as the record goes out, which is why they can change in one that is passed as const.
class ZelkorStatEvent {
public:
    virtual ~ZelkorStatEvent() = default;

    virtual std::string_view GetName() const = 0;

    /// Writes the common fields. A subclass calls this first and then adds its own.
    virtual void Fill(IStatReceiver& receiver) const;

    mutable std::string uuid;
    mutable std::string deviceId;
    mutable std::string appVersion;
    mutable std::string platform;
    mutable std::string device;
    mutable std::string language;
    mutable std::string country;
    mutable DateTime installTimestamp;
    mutable DateTime clientTimestamp;
    mutable int currentLevel = 0;
    mutable std::string installAppVersion;
    mutable std::string adid;
    mutable int sessionId = 0;
    mutable bool isDebug = false;
    mutable std::string eventName;
};

} // namespace zelkor
