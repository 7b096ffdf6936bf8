/*
 * Puts events on the Stats bus, at once or through DelayedCall.
 */
#include "core/stats/StatEvent.h"

#include "core/stats/Stats.h"

namespace zelkor {

void StatEvent::Fire() const
{
    Stats::bus.Fire(*this);
}

void StatEvent::FireLater(float seconds) const
{
    // The captured pointer keeps the event alive for its delayed call.
    const auto keepAlive = [self = shared_from_this()](const Handler<>& fire) { fire(); };
    DelayedCall::Once(Handler<>(this, &StatEvent::Fire).Wrapped(keepAlive), Seconds(seconds));
}

} // namespace zelkor
