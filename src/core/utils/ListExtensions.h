#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "core/math/RNG.h"

/// What the game asks of lists beyond the standard library. Saved profiles rely on the exact draws of the random
/// operations. Taking from an empty list, or from outside a list, is an out-of-range error.
namespace zelkor::ListExtensions {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

template <class T>
void AddUnique(std::vector<T>& list, const std::type_identity_t<T>& element)
{
    if (!Contains(list, element))
        list.push_back(element);
}

/// T's empty value for an index outside the list.
template <class T>
T At(const std::vector<T>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : T{};
}

/// The nearest end for an index outside the list.
template <class T>
const T& AtBounds(const std::vector<T>& list, int index)
{
    return list.at(std::min(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1));
}

/// The prefix followed by each number, both bounds included.
std::vector<std::string> GenerateList(std::string_view prefix, int from, int to);

template <class T>
T RemoveAndGetAt(std::vector<T>& list, int index)
{
    T element = std::move(list.at(static_cast<std::size_t>(index)));
    list.erase(list.begin() + index);
    return element;
}

template <class T>
T RemoveAndGetFirst(std::vector<T>& list)
{
    return RemoveAndGetAt(list, 0);
}

template <class T>
T RemoveAndGetLast(std::vector<T>& list)
{
    return RemoveAndGetAt(list, static_cast<int>(list.size()) - 1);
}

template <class T>
T RemoveAndGetRandom(std::vector<T>& list, IRNG& generator = RNG::GetGenerator())
{
    return RemoveAndGetAt(list, static_cast<int>(RNG::Index(list.size(), generator)));
}

/// T's empty value for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list)
{
    return RNG::GetRandomElement(list);
}

/// Up to `count` distinct elements from among the first `firstCount` (-1 for all), in the order drawn.
template <class T>
std::vector<T> GetRandomList(std::vector<T> list, int count, int firstCount = -1)
{
    if (firstCount != -1 && firstCount < std::ssize(list))
        list.erase(list.begin() + std::max(firstCount, 0), list.end());

    std::vector<T> picks;
    for (; count > 0 && !list.empty(); --count)
        picks.push_back(RemoveAndGetRandom(list));
    return picks;
}

template <class T>
std::vector<T> NewShuffle(std::vector<T> list, IRNG& generator = RNG::GetGenerator())
{
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty())
        shuffled.push_back(RemoveAndGetRandom(list, generator));
    return shuffled;
}

template <class T>
void Shuffle(std::vector<T>& list, IRNG& generator = RNG::GetGenerator())
{
    list = NewShuffle(std::move(list), generator);
}

/// The first element when the value is the last one, or is not in the list.
template <class T>
const T& NextOrFirstAfterElement(const std::vector<T>& list, const std::type_identity_t<T>& value)
{
    const auto next = static_cast<std::size_t>(std::find(list.begin(), list.end(), value) - list.begin()) + 1;
    return list.at(next < list.size() ? next : 0);
}

/// A pair reads as "[key, value]", so a map can be joined as it is.
template <class List>
std::string ToJoinedString(const List& list, std::string_view separator)
{
    std::string text;
    std::string_view before;
    for (const auto& element : list) {
        if constexpr (requires { element.second; })
            text += fmt::format("{}[{}, {}]", before, element.first, element.second);
        else
            text += fmt::format("{}{}", before, element);
        before = separator;
    }
    return text;
}

} // namespace zelkor::ListExtensions
