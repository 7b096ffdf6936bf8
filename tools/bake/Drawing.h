#pragma once

#include <array>
#include <filesystem>

namespace zelkor {

/// An SVG source, and what the attributes of its root element say about it.
struct Drawing {
    explicit Drawing(std::filesystem::path source);

    /// Has rsvg-convert write it as a PNG file.
    void Rasterize(float pixelsPerUnit, const std::filesystem::path& output) const;

    std::filesystem::path file;
    /// In design units.
    float width = 0;
    float height = 0;
    /// data-slice="left top right bottom": the borders that a nine-slice image does not stretch.
    std::array<float, 4> slice{};
    /// data-scale="0.25": the share of the usual resolution that is enough for something soft or large.
    float scale = 1;
    /// data-tile="true": a pattern, which gets a texture of its own so that it can repeat.
    bool isTile = false;
};

} // namespace zelkor
