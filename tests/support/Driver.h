#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/OrderedMap.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

class TestHost;

/// The player whom StartWith starts the game for.
struct StartOptions {
    int level = 1;
    TextMap<int> items;
    bool tutorialDone = true;
    /// See ProfileSeed.
    bool pastEventsStarted = true;
    /// Empty for the driver's own `language`.
    std::string language;
    bool debug = false;
    /// Of the shared random generator.
    int seed = 1;
    /// Runs once everything is loaded, before the calendar starts and the first screen opens: the moment to change Cfg
    /// and the profile in place.
    std::function<void()> prepare;
};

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

    /// Runs the real start-up, on whatever the preferences hold, up to the frame in which the first screen is shown.
    /// With nothing stored that is a new install. A start-up that fails is an error.
    Driver& Start();
    /// The same for a player who has played before: `StartWith({.level = 30, .items = {{"bucks", 500}}})`.
    Driver& StartWith(const StartOptions& options);
    /// Only the first frame of Start, for watching the start-up itself.
    Driver& BeginStart(const StartOptions& options = {});

    /// The language that the game starts in; when empty, the stored one or else the device's.
    std::string language;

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
    /// What the label of that name says.
    std::string Text(std::string_view name) const;
    /// How many of the item the player has.
    static int Items(std::string_view item);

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
    Driver& FinishStart(const std::function<void()>& prepare);

    TestHost& host;
    int frameCount = 0;
};

} // namespace zelkor
