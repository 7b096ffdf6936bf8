#pragma once

#include <string>

#include "services/stats/ZelkorStats.h"

/// What the statistics server is told about advertisements.
namespace zelkor {

class AdRevenueStatEvent final : public ZelkorStatEvent {
public:
    std::string_view GetName() const override { return "ad_revenue"; }
    void Fill(IStatReceiver& receiver) const override;

    /// "banner", "interstitial" or "rewarded".
    std::string formatType;
    std::string placement;
    std::string source;
    std::string waterfallInfo;
    std::string networkName;
    std::string networkPlacement;
    std::string adUnitId;
    std::string creativeId;
    /// In millionths of a dollar.
    int costUsd = 0;
    std::string precision;
};

} // namespace zelkor
