#pragma once

#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/base/Math.h"

namespace zelkor {

/// The game's resizable window, with its OpenGL ES 3 context current. On a dense display one of the window's points is
/// more than one pixel.
class Window {
public:
    /// With no size, in points, it is a phone held upright that fits the screen. Having no display is an error.
    explicit Window(std::optional<glm::ivec2> size);

    glm::ivec2 Pixels() const;
    glm::ivec2 ScreenSize() const;
    Vec2 PointToWorld(int x, int y) const;
    void Present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void SetIcon();

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

} // namespace zelkor
