/*
 * Starts SDL's video, opens the window with its OpenGL ES context, and converts between window
 * points, pixels and world units. Construction goes in a fixed order: hints, video, context
 * attributes, window, context. Members are destroyed in reverse, so the context goes before the
 * window and SDL itself goes last.
 */
#include "host/desktop/Window.h"

#include <cstdlib>

#include <SDL_image.h>

#include "engine/base/Error.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

constexpr glm::ivec2 kLeastSize{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;

/// Left to itself SDL would fall back on a driver that shows nothing.
const char* VideoDrivers()
{
    // The list is tried in order, so X11 comes first even in a Wayland session.
    return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

glm::ivec2 SizeThatFitsTheScreen()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Scene::kDesignSize / 2.0f;
    // The smaller ratio keeps the design's shape within both sides. If the usable height is half
    // the design's and is the tighter side, the scale is 0.5 * 0.9 = 0.45.
    const Vec2 fit = Vec2(usable.w, usable.h) * kShareOfScreen / Scene::kDesignSize;
    return glm::round(Scene::kDesignSize * std::min(fit.x, fit.y));
}

} // namespace

Window::Video::Video()
{
    // The driver hint has to be set before the video subsystem starts, which is when SDL chooses
    // one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers());
    SDL_SetHint(SDL_HINT_APP_NAME, "Zelkor");
    // Keeps SDL from installing its own handlers for SIGINT and SIGTERM, which the host catches
    // itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("There is no display to open a window on ({})", SDL_GetError());
}

Window::Video::~Video()
{
    // Shuts down all of SDL, not just video, so whatever else uses SDL must be gone before the
    // window is.
    SDL_Quit();
}

Window::Window(std::optional<glm::ivec2> size)
{
    // SDL reads these attributes as it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 points = glm::max(size ? *size : SizeThatFitsTheScreen(), kLeastSize);
    window.reset(SDL_CreateWindow("Zelkor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // Covers both failures, since without a window the context is never created and stays null.
    if (!context)
        throw Error("Cannot open a window with OpenGL ES 3 ({})", SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.get(), kLeastSize.x, kLeastSize.y);
    SetIcon();
}

glm::ivec2 Window::Pixels() const
{
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    return pixels;
}

glm::ivec2 Window::ScreenSize() const
{
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return {mode.w, mode.h};
}

Vec2 Window::PointToWorld(int x, int y) const
{
    glm::ivec2 points{};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // Half a point is added to aim at the middle of the point. In a window of 400 points and 800
    // pixels, x = 10 gives 10.5 * 800 / 400 = 21. The lower bound of 1 avoids dividing by zero.
    return Scene::PixelToWorld((Vec2(x, y) + 0.5f) * Scene::WindowPixels() / Vec2(glm::max(points, 1)));
}

void Window::Present()
{
    SDL_GL_SwapWindow(window.get());
}

void Window::SetIcon()
{
    // A picture that does not load leaves the window without this icon, and the game starts all
    // the same.
    if (SDL_Surface* icon = IMG_Load(Resources::Locate("Pictures/app/icon.png").c_str())) {
        SDL_SetWindowIcon(window.get(), icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace zelkor
