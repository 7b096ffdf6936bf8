#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

class TestHost;

/// Does to the game what a player does, through the real input path, and runs the frames that each deed takes. What a
/// player could not do, such as tapping a button that is hidden or covered, is an error that says why.
///
/// Nodes go by name, and "SettingsPanel/closeBtn" is a closeBtn anywhere below a SettingsPanel. Points are in world
/// units.
class Driver {
public:
    /// A whole number of milliseconds that divides a second, so that waits come out exact.
    static constexpr TimeSpan kFrameStep = 20ms;

    explicit Driver(TestHost& host) : host(host) {}

    TestHost& Host() const { return host; }

    Driver& Frame(TimeSpan step = kFrameStep);
    Driver& Frames(int count);
    Driver& Wait(TimeSpan span);
    /// It is an error when the condition still does not hold after `limit` of game time.
    Driver& WaitUntil(const std::function<bool()>& condition, TimeSpan limit = 60s);
    /// Waits until the node is there and can be tapped.
    Driver& WaitFor(std::string_view name, TimeSpan limit = 60s);
    /// Runs frames that take no game time until the condition holds: for what a real server or thread must do.
    Driver& AwaitOutside(const std::function<bool()>& condition);
    /// Moves the wall clock, either way, with no frame.
    Driver& JumpClock(TimeSpan span);
    int FrameCount() const { return frameCount; }

    /// The last active node of that name in the tree, or null.
    Node* Find(std::string_view name) const;
    /// As Find, but a missing node is an error.
    Node& Get(std::string_view name) const;
    bool Sees(std::string_view name) const { return Find(name) != nullptr; }
    bool CanTap(std::string_view name) const;
    bool CanTap(const Node& node) const;

    Driver& Tap(std::string_view name) { return Press(name).Release(); }
    Driver& Tap(const Node& node) { return Press(node).Release(); }
    Driver& TapAt(Vec2 point) { return PressAt(point).Release(); }
    Driver& Press(std::string_view name);
    Driver& Press(const Node& node);
    Driver& PressAt(Vec2 point);
    /// Moves the pointer in a straight line, over a few frames.
    Driver& DragTo(Vec2 point);
    Driver& Release();
    Driver& Drag(std::string_view name, Vec2 to) { return Press(name).DragTo(to).Release(); }
    Driver& TurnWheel(Vec2 point, Vec2 notches);

    Driver& Back();
    Driver& Type(std::string text);
    Driver& PressKey(KeyEvent event);

    /// While paused, waiting moves the clock and runs no frame.
    Driver& Pause();
    Driver& Resume();
    /// What closing the window does before the process ends.
    Driver& Close();

private:
    TestHost& host;
    int frameCount = 0;
};

} // namespace zelkor
