/*
 * Turns a draw list into a PNG without a display. Photograph opens an offscreen OpenGL ES 3
 * context, lets the renderer draw into its window, reads the pixels back and writes them through
 * SDL_image. Each call starts SDL and shuts it down again, and any step that fails throws an
 * Error.
 */
#include "gallery/Camera.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Error.h"
#include "engine/scene/Scene.h"
#include "host/render/Renderer.h"

namespace zelkor {
namespace {

/// Makes a GL context of the given size current for as long as it lives.
class OffscreenContext {
public:
    OffscreenContext(int width, int height)
    {
        // Must come before SDL_Init; the override priority beats a driver named in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw Error("SDL does not start: {}", SDL_GetError());

        // The attributes only affect windows and contexts created after them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context)
            throw Error("There is no OpenGL ES 3: {}", SDL_GetError());
    }

    OffscreenContext(const OffscreenContext&) = delete;

    ~OffscreenContext()
    {
        // The context goes before SDL_Quit, which also closes the window, so no pointer to that is
        // kept.
        SDL_GL_DeleteContext(context);
        SDL_Quit();
    }

private:
    SDL_GLContext context = nullptr;
};

// Expects the context that was drawn to be current still. The rows are swapped in pairs: with a
// height of 5, rows 0 and 1 change places with 4 and 3, and row 2 stays.
void SaveFramebuffer(int width, int height, const std::filesystem::path& file)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&pixels[y * width], &pixels[(y + 1) * width], &pixels[(height - 1 - y) * width]);

    // The surface borrows the pixels without copying them, so it is declared after the vector and
    // freed before it. RGBA32 names the order of the bytes in memory, as GL_RGBA with unsigned
    // bytes does.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Error("{} cannot be written: {}", file.string(), SDL_GetError());
}

} // namespace

void Photograph(const DrawList& list, const std::filesystem::path& file)
{
    const auto width = static_cast<int>(Scene::WindowPixels().x);
    const auto height = static_cast<int>(Scene::WindowPixels().y);

    // Declared before the renderer so that it outlives it: the renderer needs a current context
    // from its construction to its destruction.
    const OffscreenContext context(width, height);
    Renderer renderer;
    renderer.Draw(list, width, height);
    SaveFramebuffer(width, height, file);
}

} // namespace zelkor
