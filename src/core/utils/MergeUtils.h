#pragma once

/// Joins maps of one type.
namespace zelkor::MergeUtils {

/// A later map's value replaces an earlier one's, and the key keeps its place.
template <class Map, class... Later>
Map Merge(Map merged, const Later&... later)
{
    [[maybe_unused]] const auto add = [&merged](const Map& map) {
        for (const auto& [key, value] : map)
            merged[key] = value;
    };
    (add(later), ...);
    return merged;
}

} // namespace zelkor::MergeUtils
