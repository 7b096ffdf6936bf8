#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zelkor {

/// A picture in memory while it is being baked: RGBA with straight alpha, top row first.
struct Raster {
    Raster(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    static Raster ReadPng(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;
    void WriteJpeg(const std::filesystem::path& file) const;

    /// Copies another picture in, and smears its outermost pixels over a margin around it.
    void Paste(const Raster& source, int left, int top, int margin);

    int width;
    int height;
    std::vector<uint32_t> pixels;
};

} // namespace zelkor
