#pragma once

#include <filesystem>

namespace zelkor {

class DrawList;

/// Draws the list at the size of the scene through the real renderer, with no display, and writes it as a PNG file.
void Photograph(const DrawList& list, const std::filesystem::path& file);

} // namespace zelkor
