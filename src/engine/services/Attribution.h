#pragma once

#include "engine/services/Analytics.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

/// The outside service that tells which campaign brought a player, and what that player was worth. It never reports a
/// failure.
class Attribution : public Service<Attribution> {
public:
    struct Settings {
        /// Neither is ever logged.
        std::string key;
        std::string secret;
        /// How long to wait for the player's answer about tracking, where the system asks.
        TimeSpan trackingAuthorizationWait{};
    };

    struct AdRevenue {
        std::string adPlatform;
        std::string currency;
        double revenue = 0;
        std::string networkName;
        std::string adType;
        std::string adUnitId;
    };

    virtual void Start(const Settings& settings) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& arguments) = 0;
    virtual void ReportAdRevenue(const AdRevenue& ad) = 0;
};

} // namespace zelkor
