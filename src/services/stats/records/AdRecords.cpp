/*
 * Writes an ad's revenue record: the shared fields first, then those of the ad.
 */
#include "services/stats/records/AdRecords.h"

namespace zelkor {

void AdRevenueStatEvent::Fill(IStatReceiver& receiver) const
{
    ZelkorStatEvent::Fill(receiver);
    receiver.Add("format_type", formatType);
    receiver.Add("placement", placement);
    receiver.Add("source", source);
    receiver.Add("waterfall_info", waterfallInfo);
    receiver.Add("network_name", networkName);
    receiver.Add("network_placement", networkPlacement);
    receiver.Add("ad_unit_id", adUnitId);
    receiver.Add("creative_id", creativeId);
    // An int, so it goes to the server as a bare number: 12500 stands for $0.0125. The type's
    // limit is about $2,147 a record.
    receiver.Add("cost_usd", costUsd);
    receiver.Add("precision", precision);
}

} // namespace zelkor
