/*
 * Plays the game through the input system and pushes its frames along. A name is looked up among
 * the active nodes, Obstacle tells whether a pointer at the node's aim point would reach it, and a
 * press that would not is thrown as an error with the reason. Input calls are followed by at least
 * one frame, in which the game can react. Frame moves the host's clock before it updates the
 * engine; while the engine is paused, Wait moves just the clock.
 */
#include "support/Driver.h"

#include <algorithm>
#include <thread>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Web.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "support/TestHost.h"

namespace zelkor {
namespace {

constexpr int kDragFrames = 5;
// Real time, unlike the game time that WaitUntil and WaitFor count.
constexpr auto kOutsideLimit = 30s;

// Lists parents before children and skips whatever lies below an inactive node. For
// "SettingsPanel/closeBtn", a child named SettingsPanel is searched for closeBtn, then again for
// the whole name, since another SettingsPanel may lie deeper. Nested namesakes can thus list one
// node twice, which does not matter to callers that take the first fit.
void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& found)
{
    const size_t slash = name.find('/');
    for (const auto& child : parent.Children()) {
        if (!child->IsActive())
            continue;
        if (child->Name() == name)
            found.push_back(child.get());
        else if (slash != std::string_view::npos && child->Name() == name.substr(0, slash))
            CollectNamed(*child, name.substr(slash + 1), found);
        CollectNamed(*child, name, found);
    }
}

/// The later in the tree, the earlier here.
std::vector<Node*> Named(std::string_view name)
{
    std::vector<Node*> found;
    CollectNamed(Scene::Root(), name, found);
    std::ranges::reverse(found);
    return found;
}

/// The middle of the node; but the dimmer around a dialog, which covers the window, is pressed in a corner.
Vec2 Aim(const Node& node)
{
    constexpr float kCornerInset = 10;
    const Rect area = node.WorldRect();
    const Rect window = Scene::Root().WorldRect();
    const Vec2 corner{window.min.x + kCornerInset, window.max.y - kCornerInset};
    // Relies on a window centred on the origin, where -corner is the opposite corner: at 1080 by
    // 1920 the two are (-530, 950) and (530, -950).
    const bool coversWindow = area.Contains(corner) && area.Contains(-corner);
    return coversWindow && Input::HitTest(area.Center()) != &node && Input::HitTest(corner) == &node ? corner
                                                                                                     : area.Center();
}

/// Why a finger on the node would not reach it, or nothing when it would.
std::optional<std::string> Obstacle(const Node& node)
{
    if (!node.IsAlive() || !node.IsActiveInScene())
        return "it is not shown";
    const Vec2 point = Aim(node);
    if (!Scene::Root().WorldRect().Contains(point))
        return "it is outside the window";
    const Node* hit = Input::HitTest(point);
    if (!hit)
        return "nothing takes the pointer there";
    // A hit on something inside the node counts as a hit on the node.
    if (!hit->IsWithin(node))
        return "the pointer goes to " + hit->Path();
    return std::nullopt;
}

Node* FindTappable(std::string_view name)
{
    const auto nodes = Named(name);
    // A covered namesake is passed over as long as another one can be reached.
    const auto found = std::ranges::find_if(nodes, [](const Node* node) { return !Obstacle(*node); });
    return found == nodes.end() ? nullptr : *found;
}

} // namespace

Driver& Driver::Frame(TimeSpan step)
{
    ++frameCount;
    host.clock.now += step;
    // As the host does, a paused game still takes the answers to what it sent.
    if (Engine::IsPaused())
        Web::Get().Poll();
    else
        Engine::Update(step);
    return *this;
}

Driver& Driver::Frames(int count)
{
    // While paused this runs no frames at all, as Wait then only jumps the clock.
    return Wait(count * kFrameStep);
}

Driver& Driver::Wait(TimeSpan span)
{
    if (Engine::IsPaused())
        return JumpClock(span);
    // The last frame is cut short so that the sum is exact: 50 ms runs as 20, 20 and 10.
    for (; span > 0s; span -= kFrameStep)
        Frame(std::min(span, kFrameStep));
    return *this;
}

Driver& Driver::WaitUntil(const std::function<bool()>& condition, TimeSpan limit)
{
    // The condition is tested before the first frame and once more at the limit, so one that
    // already holds costs no frame.
    for (TimeSpan waited{}; !condition(); waited += kFrameStep) {
        if (waited >= limit)
            throw Error("What was waited for did not happen in {} s", TotalSeconds(limit));
        Frame();
    }
    return *this;
}

Driver& Driver::WaitFor(std::string_view name, TimeSpan limit)
{
    for (TimeSpan waited{}; !CanTap(name); waited += kFrameStep) {
        // Get throws its own error when the node is missing. If it is there, CanTap was just
        // false, so Obstacle has a reason to give and can be dereferenced.
        if (waited >= limit)
            throw Error("Waited in vain for {}: {}", name, *Obstacle(Get(name)));
        Frame();
    }
    return *this;
}

Driver& Driver::AwaitOutside(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kOutsideLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("What was awaited from outside did not happen");
        // Gives the server or thread some real time; the frame of no length then lets the game
        // take in the answer.
        std::this_thread::sleep_for(1ms);
        Frame(0s);
    }
    return *this;
}

Driver& Driver::JumpClock(TimeSpan span)
{
    host.clock.now += span;
    return *this;
}

Node* Driver::Find(std::string_view name) const
{
    const auto nodes = Named(name);
    return nodes.empty() ? nullptr : nodes.front();
}

Node& Driver::Get(std::string_view name) const
{
    Node* node = Find(name);
    if (!node)
        throw Error("No node named {} is shown", name);
    return *node;
}

std::string Driver::Text(std::string_view name) const
{
    return Get(name).Get<Label>().Text();
}

bool Driver::CanTap(std::string_view name) const
{
    return FindTappable(name) != nullptr;
}

bool Driver::CanTap(const Node& node) const
{
    return !Obstacle(node);
}

Driver& Driver::Press(std::string_view name)
{
    const Node* node = FindTappable(name);
    // With nothing tappable, Get either reports the missing name or hands over a node whose press
    // fails with the obstacle named.
    return Press(node ? *node : Get(name));
}

Driver& Driver::Press(const Node& node)
{
    if (const auto obstacle = Obstacle(node))
        throw Error("Cannot press {}: {}", node.Path(), *obstacle);
    return PressAt(Aim(node));
}

Driver& Driver::PressAt(Vec2 point)
{
    Input::PressPointer(point);
    return Frame();
}

Driver& Driver::DragTo(Vec2 point)
{
    // Read once, before the pointer moves, so that the steps are even: from 0 to 100 they go to
    // 20, 40, 60, 80 and 100.
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::MovePointer(glm::mix(from, point, float(frame) / kDragFrames));
        Frame();
    }
    return *this;
}

Driver& Driver::Release()
{
    Input::ReleasePointer(Input::PointerPosition());
    return Frame();
}

Driver& Driver::TurnWheel(Vec2 point, Vec2 notches)
{
    // The wheel call takes no position, so the pointer has to be there first.
    Input::MovePointer(point);
    Input::TurnWheel(notches);
    return Frame();
}

Driver& Driver::Back()
{
    Input::SetBackHeld(true);
    // The key is down for one frame and up for the next, so the game can see both states.
    Frame();
    Input::SetBackHeld(false);
    return Frame();
}

Driver& Driver::Type(std::string text)
{
    Input::TypeText(std::move(text));
    return Frame();
}

Driver& Driver::PressKey(KeyEvent event)
{
    Input::PressKey(event);
    return Frame();
}

Driver& Driver::Pause()
{
    Engine::SetPaused(true);
    return *this;
}

Driver& Driver::Resume()
{
    Engine::SetPaused(false);
    return *this;
}

Driver& Driver::Close()
{
    Engine::Close();
    // Comes last, so that what closing changes in the preferences is written too.
    Preferences::Get().Flush();
    return *this;
}

} // namespace zelkor
