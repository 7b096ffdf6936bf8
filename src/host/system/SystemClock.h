#pragma once

#include "engine/time/Clock.h"

namespace zelkor {

/// The system's wall clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
};

} // namespace zelkor
