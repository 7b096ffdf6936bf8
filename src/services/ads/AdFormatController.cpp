/*
 * Turns what the ad network reports about an advertisement into statistics. Each of the three
 * senders starts from Describe, which fills the fields their events share. Revenue goes out twice,
 * as an event through Stats and as a more detailed record through ZelkorStats.
 */
#include "services/ads/AdFormatController.h"

#include <array>

#include "services/ads/AdMediation.h"
#include "services/stats/events/AdEvents.h"
#include "services/stats/records/AdRecords.h"

namespace zelkor {
namespace {

struct ReportedFormat {
    AdDataType type;
    const char* name;
};

ReportedFormat Reported(AdFormat format)
{
    // The value of AdFormat is the index, so the rows must follow that enum's order; `at` throws
    // for a value past the last row.
    constexpr std::array<ReportedFormat, 3> kFormats{{
        {AdDataType::Banner, "banner"},
        {AdDataType::Interstitial, "interstitial"},
        {AdDataType::Rewarded, "rewarded"},
    }};
    return kFormats.at(static_cast<std::size_t>(format));
}

} // namespace

template <class Event>
Event AdFormatController::Describe(const AdInfo& ad) const
{
    Event event;
    event.source = AdMediation::SourceName;
    event.countryCode = AdNetwork::Get().GetCountryCode();
    event.networkName = ad.networkName;
    event.identifier = ad.adUnitId;
    event.placement = GetPlacementName(ad.adUnitId);
    // What AdInfo calls `placement` is sent as `context`; the event's `placement` is the name
    // looked up for the unit.
    event.context = ad.placement;
    return event;
}

void AdFormatController::SendShown(const AdInfo& ad) const
{
    auto event = Describe<AdShownEvent>(ad);
    event.type = Reported(format).type;
    Stats::Send(event);
}

void AdFormatController::SendTap(const AdInfo& ad) const
{
    Stats::Send(Describe<AdTapEvent>(ad));
}

void AdFormatController::SendRevenue(const AdInfo& ad) const
{
    auto event = Describe<AdRevenueEvent>(ad);
    event.type = Reported(format).type;
    event.revenue = ad.revenue;
    event.networkPlacement = ad.networkPlacement;
    event.precision = ad.revenuePrecision;
    Stats::Send(event);

    AdRevenueStatEvent record;
    record.formatType = Reported(format).name;
    record.placement = ad.placement;
    record.source = AdMediation::SourceName;
    record.waterfallInfo = ad.waterfallName;
    record.networkName = ad.networkName;
    record.networkPlacement = ad.networkPlacement;
    record.adUnitId = ad.adUnitId;
    record.creativeId = ad.creativeId;
    // The record takes whole millionths, so 0.0123 dollars goes out as 12300, while the event
    // above keeps the unconverted amount.
    record.costUsd = AdMediation::ConvertRevenueToInt(ad.revenue);
    record.precision = ad.revenuePrecision;
    ZelkorStats::Send(record);
}

} // namespace zelkor
