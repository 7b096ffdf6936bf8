/*
 * Each call only fires its signal; no time is counted here.
 */
#include "core/time/Ticker.h"

namespace zelkor {

void Ticker::TickSecond()
{
    onEverySecond.Fire();
}

void Ticker::Tick(TimeSpan span)
{
    onSpanTick.Fire(span);
}

} // namespace zelkor
