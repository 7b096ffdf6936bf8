#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/math/RNG.h"

namespace zelkor {

/// A position drawn by weight, or uniformly with a second draw when all weights are zero. No weights is an error.
std::size_t GetRandomIndex(int total, std::span<const int> weights, IRNG& generator);

/// Items with integer weights, to draw from at random. An item of weight zero is drawn only when nothing else is left.
template <class T>
class WeightList {
public:
    WeightList& Add(T item, int weight)
    {
        items.push_back(std::move(item));
        weights.push_back(weight);
        totalWeight += static_cast<unsigned>(weight);
        return *this;
    }

    int Count() const { return static_cast<int>(items.size()); }
    const std::vector<T>& GetKeys() const { return items; }
    const std::vector<int>& GetWeights() const { return weights; }
    int GetTotalWeight() const { return static_cast<int>(totalWeight); }

    /// Removes the first equal item, and says whether there was one.
    bool Remove(const T& item)
    {
        const auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end())
            return false;
        RemoveAt(static_cast<int>(found - items.begin()));
        return true;
    }

    void RemoveAt(int index)
    {
        totalWeight -= static_cast<unsigned>(weights.at(static_cast<std::size_t>(index)));
        items.erase(items.begin() + index);
        weights.erase(weights.begin() + index);
    }

    void Clear()
    {
        items.clear();
        weights.clear();
        totalWeight = 0;
    }

    /// An empty list is an error.
    T GetRandomElement(IRNG& generator = RNG::GetGenerator()) const { return items[Draw(generator)]; }

    /// Up to `count` distinct items, in the order drawn.
    std::vector<T> GetRandomUniqueList(int count, IRNG& generator = RNG::GetGenerator()) const
    {
        std::vector<T> picks;
        for (WeightList left = *this; count > 0 && left.Count() > 0; --count) {
            const std::size_t index = left.Draw(generator);
            picks.push_back(std::move(left.items[index]));
            left.RemoveAt(static_cast<int>(index));
        }
        return picks;
    }

    std::vector<T> GetRandomDuplicatedList(int count, IRNG& generator = RNG::GetGenerator()) const
    {
        std::vector<T> picks;
        for (; count > 0; --count)
            picks.push_back(GetRandomElement(generator));
        return picks;
    }

    std::string ToString() const
    {
        return ToString([](const T& item) { return item; });
    }

    /// For items that have no text of their own.
    template <class Describe>
    std::string ToString(Describe describe) const
    {
        std::string text = fmt::format("totalWeight: {}", GetTotalWeight());
        for (std::size_t i = 0; i < items.size(); ++i)
            text += fmt::format(", {}:{}", weights[i], describe(items[i]));
        return text;
    }

private:
    std::size_t Draw(IRNG& generator) const { return GetRandomIndex(GetTotalWeight(), weights, generator); }

    std::vector<T> items;
    std::vector<int> weights;
    /// Unsigned so that absurd weights from a configuration wrap round, and fail at the draw.
    unsigned totalWeight = 0;
};

} // namespace zelkor
