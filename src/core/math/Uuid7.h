#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zelkor {

/// The bytes of a UUID in the order of its text form.
using Uuid = std::array<std::uint8_t, 16>;

/// The standard text of 36 characters, for a UUID of any version.
std::string FormatUuid(const Uuid& uuid);

/// Version 7 UUIDs, which sort in the order in which they were made. Times are nanoseconds since 1970 UTC; without one
/// the id is of the current time, and the time 0 gives the nil UUID.
class Uuid7 {
public:
    static std::int64_t TimeNs();

    static Uuid Guid(std::optional<std::int64_t> asOfNs = {});

    static std::string String(std::optional<std::int64_t> asOfNs = {});

    /// 25 digits in base 35. A UUID that is neither nil nor of version 7 is an error.
    static std::string Id25(std::optional<std::int64_t> asOfNs = {});
    static std::string Id25(Uuid uuid);

    /// A report on the resolution of the clock.
    static std::string CheckTimingPrecision();

    /// Counts the ids of each tick from 0 again, as at the start of the process.
    static void ForgetSequences();
};

} // namespace zelkor
