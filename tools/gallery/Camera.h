#pragma once

#include <filesystem>

namespace zelkor {

/// Draws the scene as it stands through the real renderer, with no display, and writes it as a PNG file.
void PhotographScene(const std::filesystem::path& file);

} // namespace zelkor
