#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

class Component;
class Node;

/// The one tree of nodes and its time. The root covers the window; a CanvasScaler on it decides how many pixels make
/// a unit, and without one the design size just fits.
class Scene {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    static Node& Root();

    /// The step of this frame, in seconds.
    static float DeltaTime();
    /// The sum of all frame steps so far. It stands still while the game is paused.
    static TimeSpan Time();

    /// The host tells the size of the window's drawing surface.
    static void Resize(Vec2 pixels);
    static Vec2 WindowPixels();
    static float PixelsPerUnit();
    /// From a pixel counted from the top left corner of the window.
    static Vec2 PixelToWorld(Vec2 pixel);

    /// Destroys every node and component and frees them now, and sets the time and the window back, to the scene of a
    /// process that has just begun. The components' services must still be there.
    static void Clear();

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    static void BeginFrame(TimeSpan step);
    static void RunFrameHooks();
    static void EndFrame();
    static void RunPauseHooks(bool paused);
    static void RunAfterPauseHooks();
    static void AddToFrameList(Component& component);
    static void FreeAfterFrame(std::unique_ptr<Node> node);
};

} // namespace zelkor
