#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace zelkor {

/// A value that runs in straight lines between keys, and stays level before the first and after the last.
template <class T>
class Ramp {
public:
    struct Key {
        float at;
        T value;
    };

    explicit Ramp(T constant = {}) : keys{{0, constant}} {}
    /// From 0 to 1.
    Ramp(T from, T to) : keys{{0, from}, {1, to}} {}

    /// Adds a key, anywhere among the others.
    Ramp& Through(float at, T value)
    {
        keys.insert(After(at), {at, value});
        return *this;
    }

    T Evaluate(float at) const
    {
        const auto next = After(at);
        if (next == keys.begin())
            return next->value;
        const Key& last = *(next - 1);
        return next == keys.end() ? last.value : Lerp(last.value, next->value, (at - last.at) / (next->at - last.at));
    }

private:
    auto After(float at) const { return std::ranges::upper_bound(keys, at, {}, &Key::at); }

    std::vector<Key> keys;
};

using Gradient = Ramp<Color>;

} // namespace zelkor
