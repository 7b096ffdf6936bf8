/*
 * Defines the events for an ad that was shown, earned money or was tapped. Each gives its name
 * through GetName and is otherwise plain data, which the sender fills in before firing it.
 */
#pragma once

#include <string>

#include "core/stats/Stats.h"

/// What the ad layer sends on the Stats bus. `identifier` is always the id of the ad unit.
namespace zelkor {

enum class AdDataType { Banner, Interstitial, Rewarded };

// Returns literals, so the pointer stays valid for the whole run.
constexpr const char* NameOf(AdDataType type)
{
    switch (type) {
    case AdDataType::Banner: return "Banner";
    case AdDataType::Interstitial: return "Interstitial";
    case AdDataType::Rewarded: return "Rewarded";
    }
    // Reached only by a number outside the enumerators, such as a cast of 3. With no default case
    // in the switch, compilers can warn when a new enumerator is not handled.
    return "Unknown";
}

class AdShownEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "ad_shown"; }

    // An event whose type is never set reads as a banner.
    AdDataType type = AdDataType::Banner;
    std::string source;
    std::string countryCode;
    std::string networkName;
    std::string identifier;
    std::string placement;
    std::string context;
};

class AdRevenueEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "ad_revenue"; }

    AdDataType type = AdDataType::Banner;
    std::string source;
    std::string countryCode;
    double revenue = 0;
    // A sender that reports revenue in another currency must set this too.
    std::string currency = "USD";
    std::string networkName;
    std::string networkPlacement;
    std::string identifier;
    std::string placement;
    std::string context;
    std::string precision;
};

class AdTapEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "ad_tap"; }

    std::string source;
    std::string countryCode;
    std::string networkName;
    std::string identifier;
    std::string placement;
    std::string context;
};

} // namespace zelkor
