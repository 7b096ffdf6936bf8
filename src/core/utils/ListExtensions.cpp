/*
 * Builds numbered names; a `from` above `to` gives none.
 */
#include "core/utils/ListExtensions.h"

#include <cstdint>

namespace zelkor {

std::vector<std::string> ListExtensions::GenerateList(std::string_view prefix, int from, int to)
{
    std::vector<std::string> list;
    // In 64 bits the counter can pass the largest int.
    for (std::int64_t number = from; number <= to; ++number)
        list.push_back(fmt::format("{}{}", prefix, number));
    return list;
}

} // namespace zelkor
