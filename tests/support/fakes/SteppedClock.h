#pragma once

#include "engine/time/Clock.h"

namespace zelkor {

/// A clock that moves only when it is told to. It starts at noon on a Wednesday.
class SteppedClock final : public Clock {
public:
    DateTime Now() const override { return now; }
    TimeSpan UtcOffset(DateTime) const override { return utcOffset; }

    DateTime now = DateTime::FromCivil({2025, 3, 12, 12});
    TimeSpan utcOffset{};
};

} // namespace zelkor
