#pragma once

#include "engine/base/Service.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// The wall clock and the time zone. Nothing else reads the system's clock. The frame step is Scene::DeltaTime.
class Clock : public Service<Clock> {
public:
    static DateTime UtcNow() { return Get().Now(); }
    static DateTime LocalNow() { return ToLocal(UtcNow()); }

    static DateTime ToLocal(DateTime utc)
    {
        return {utc.AddClamped(Get().UtcOffset(utc)).ticks, DateTime::Kind::Local};
    }

    /// A time of unspecified kind counts as local.
    static DateTime ToUtc(DateTime time)
    {
        if (time.kind == DateTime::Kind::Utc)
            return time;
        // The offset is known by UTC moment, so near a change of the clocks the first guess can be an hour out.
        const DateTime guess = time.AddClamped(-Get().UtcOffset(time));
        return {time.AddClamped(-Get().UtcOffset(guess)).ticks, DateTime::Kind::Utc};
    }

    virtual DateTime Now() const = 0;

    /// How far local time is ahead of UTC at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

} // namespace zelkor
