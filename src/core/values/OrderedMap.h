#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/values/Nullable.h"
#include "engine/base/Error.h"

namespace zelkor {

/// A map that is walked in the order in which its keys were added, and searched by bisection. As with a vector, adding
/// or erasing moves the entries. A walk may change the values but never the keys.
template <class Key, class Value>
class OrderedMap {
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> pairs)
    {
        for (const auto& [key, value] : pairs)
            (*this)[key] = value;
    }

    /// Null when the key is absent.
    const Value* Find(KeyView key) const
    {
        const auto place = PlaceOf(key);
        return Holds(place, key) ? &entries[*place].second : nullptr;
    }

    Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value ValueOr(KeyView key, Value fallback) const
    {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    /// An absent key is an error.
    const Value& at(KeyView key) const
    {
        if (const Value* found = Find(key))
            return *found;
        if constexpr (fmt::is_formattable<Key>::value)
            throw Error("The map has no key {}", key);
        throw Error("The map has no such key");
    }

    Value& at(KeyView key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// An absent key is added at the end, with a default value.
    Value& operator[](KeyView key)
    {
        const auto place = PlaceOf(key);
        if (Holds(place, key))
            return entries[*place].second;
        entries.emplace_back(Key(key), Value{});
        byKey.insert(place, entries.size() - 1);
        return entries.back().second;
    }

    /// Whether the key was there.
    bool erase(KeyView key)
    {
        const auto place = PlaceOf(key);
        if (!Holds(place, key))
            return false;
        const std::size_t erased = *place;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(erased));
        byKey.erase(place);
        for (std::size_t& index : byKey) {
            if (index > erased)
                --index;
        }
        return true;
    }

    void clear()
    {
        entries.clear();
        byKey.clear();
    }

    /// The entry added first. An empty map is an error.
    const value_type& front() const
    {
        if (empty())
            throw Error("The map is empty");
        return entries.front();
    }

    bool contains(KeyView key) const { return Find(key) != nullptr; }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    /// The order counts.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    using Place = std::vector<std::size_t>::const_iterator;

    Place PlaceOf(KeyView key) const
    {
        return std::partition_point(byKey.begin(), byKey.end(),
                                    [&](std::size_t index) { return entries[index].first < key; });
    }

    bool Holds(Place place, KeyView key) const { return place != byKey.end() && entries[*place].first == key; }

    std::vector<value_type> entries;
    /// The positions of the entries, sorted by their keys.
    std::vector<std::size_t> byKey;
};

template <class Value>
using TextMap = OrderedMap<std::string, Value>;

template <class Value>
using NullableMap = Nullable<TextMap<Value>>;

} // namespace zelkor
