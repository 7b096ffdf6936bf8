// zelkor-bake turns the SVG sources into what the game loads. The build runs it: see cmake/BakeArt.cmake.

#include <cstdio>
#include <span>
#include <stdexcept>

#include "AtlasPacker.h"

namespace zelkor {
namespace {

namespace fs = std::filesystem;

// Pictures use 1 instead; in both cases the drawing's own scale is applied on top.
constexpr float kSpritePixelsPerUnit = 1.5f;
constexpr const char* kUsage = "usage: zelkor-bake sprite SVG PNG\n"
                               "       zelkor-bake picture SVG PNG|JPG\n"
                               "       zelkor-bake atlas OUT_DIR SVG_DIR PNG_DIR SPRITE_PATH...";

void BakePicture(const fs::path& source, const fs::path& output)
{
    Drawing(source).Rasterize(1, output);
    // The file holds PNG data under its .jpg name until this step. ReadPng has the whole picture
    // in memory before WriteJpeg opens the same path and overwrites it. Only the exact extension
    // ".jpg" counts; anything else stays a PNG.
    if (output.extension() == ".jpg")
        Raster::ReadPng(output).WriteJpeg(output);
}

void BakeAtlas(const fs::path& output, const fs::path& sources, const fs::path& rasters,
               std::span<const std::string> paths)
{
    std::vector<BakedSprite> sprites;
    for (const std::string& path : paths) {
        // Spaces separate the fields of the index, so one inside a path would shift those after
        // it.
        if (path.find(' ') != std::string::npos)
            throw std::runtime_error("The sprite path \"" + path + "\" has a space in it");
        // One relative path names both the SVG and its PNG, each under its own folder. The PNG
        // must have been rendered beforehand.
        sprites.push_back({path, Drawing(sources / (path + ".svg")), Raster::ReadPng(rasters / (path + ".png"))});
    }
    PackAtlas(std::move(sprites), output);
}

void Run(std::span<const std::string> words)
{
    if (words.size() == 3 && words[0] == "sprite")
        Drawing(words[1]).Rasterize(kSpritePixelsPerUnit, words[2]);
    else if (words.size() == 3 && words[0] == "picture")
        BakePicture(words[1], words[2]);
    else if (words.size() > 4 && words[0] == "atlas")
        BakeAtlas(words[1], words[2], words[3], words.subspan(4));
    else
        throw std::runtime_error(kUsage);
}

} // namespace
} // namespace zelkor

int main(int argc, char** argv)
{
    try {
        // The temporary vector lives until Run returns, so the spans into it stay valid
        // throughout.
        zelkor::Run(std::vector<std::string>(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
