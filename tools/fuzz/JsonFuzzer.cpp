/*
 * Hands each libFuzzer input to the probe as text; an exception that escapes is a finding.
 */
#include <cstddef>
#include <cstdint>

#include "JsonProbe.h"
#include "support/fakes/SteppedClock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zelkor::SteppedClock clock;
    // Three and a half hours behind UTC, so the offset is negative and not in whole hours.
    clock.utcOffset = std::chrono::minutes(-210);
    zelkor::probe::TryText({reinterpret_cast<const char*>(data), size});
    return 0;
}
