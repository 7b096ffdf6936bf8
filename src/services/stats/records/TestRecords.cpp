/*
 * Reports the start of an A/B test and its later launches as named fields, writing the base
 * class's fields before its own.
 */
#include "services/stats/records/TestRecords.h"

namespace zelkor {

void AbTestStartStatEvent::Fill(IStatReceiver& receiver) const
{
    // The base class fills in its own fields first, so this override must keep the call or they
    // are left out of the event.
    ZelkorStatEvent::Fill(receiver);
    receiver.Add("name", name);
    receiver.Add("group", group);
}

void AbTestGoingStatEvent::Fill(IStatReceiver& receiver) const
{
    ZelkorStatEvent::Fill(receiver);
    receiver.Add("name", name);
    receiver.Add("group", group);
    receiver.Add("start_date", startDate);
}

} // namespace zelkor
