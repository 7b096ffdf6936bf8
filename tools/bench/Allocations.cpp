#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace zelkor {
namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t AllocationsSoFar()
{
    return allocations;
}

} // namespace zelkor

// The library sends the array and nothrow forms of `new` here too; over-aligned types, which the game has none of, go
// their own way.
void* operator new(std::size_t size)
{
    ++zelkor::allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
