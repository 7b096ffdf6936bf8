/*
 * Reads the size and bake settings of an SVG from its root tag by plain text search, and leaves
 * the drawing itself to rsvg-convert. The constructor gets the tag from ReadRootTag, picks values
 * out with Attribute and throws if they make no sense, so a freshly built Drawing gives Rasterize
 * positive sizes.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelkor {
namespace {

std::string ReadRootTag(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    for (std::string tag; std::getline(stream, tag, '>');) {
        if (tag.find("<svg") == std::string::npos)
            continue;
        // With line breaks turned into spaces and single quotes into double ones, Attribute has
        // just one spelling to search for.
        std::ranges::replace_if(
            tag, [](unsigned char letter) { return std::isspace(letter); }, ' ');
        std::ranges::replace(tag, '\'', '"');
        return tag;
    }
    throw std::runtime_error(file.string() + " is not an SVG file");
}

std::string Attribute(const std::string& tag, const std::string& name, const std::string& fallback = "")
{
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = " " + name + "=\"";
    const size_t found = tag.find(opening);
    if (found == std::string::npos)
        return fallback;
    const size_t start = found + opening.size();
    return tag.substr(start, tag.find('"', start) - start);
}

} // namespace

Drawing::Drawing(std::filesystem::path source) : file(std::move(source))
{
    const std::string tag = ReadRootTag(file);
    // A missing or non-numeric value ends up as 0, which the check below rejects.
    std::istringstream(Attribute(tag, "width")) >> width;
    std::istringstream(Attribute(tag, "height")) >> height;
    std::istringstream(Attribute(tag, "data-scale", "1")) >> scale;
    if (width <= 0 || height <= 0 || scale <= 0)
        throw std::runtime_error(file.string() + " needs a positive width, height and data-scale");

    std::istringstream borders(Attribute(tag, "data-slice", "0 0 0 0"));
    borders >> slice[0] >> slice[1] >> slice[2] >> slice[3];
    // The order is left, top, right, bottom, so 0 and 2 share the width and 1 and 3 the height.
    // Fewer than four numbers fail the stream.
    if (!borders || slice[0] + slice[2] > width || slice[1] + slice[3] > height)
        throw std::runtime_error(file.string() + ": data-slice takes four borders that fit in the drawing");

    isTile = Attribute(tag, "data-tile") == "true";
}

void Drawing::Rasterize(float pixelsPerUnit, const std::filesystem::path& output) const
{
    const auto pixels = [&](float units) {
        // A width of 300 at 1.5 pixels per unit and a scale of 0.25 is 112.5, rounded to 113. Tiny
        // sizes still get one pixel.
        return std::to_string(std::max(1L, std::lround(units * pixelsPerUnit * scale)));
    };
    // Named strings, because the command holds pointers into them until the process has been
    // started.
    const std::string across = pixels(width);
    const std::string down = pixels(height);
    const char* command[] = {"rsvg-convert", "-w",           across.c_str(), "-h",   down.c_str(),
                             "-o",           output.c_str(), file.c_str(),   nullptr};

    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both an error code and death by a signal.
    if (posix_spawnp(&child, command[0], nullptr, nullptr, const_cast<char**>(command), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("rsvg-convert failed on " + file.string());
}

} // namespace zelkor
