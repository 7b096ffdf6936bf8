#pragma once

#include <cstdint>

namespace zelkor {

/// How many times this thread has asked for memory with `new` since the program started. The whole of zelkor-bench
/// counts, for the benchmarks whose work must allocate nothing.
std::int64_t AllocationsSoFar();

} // namespace zelkor
