/*
 * Queues what the host reports about pointer, wheel, back key and keyboard, and plays it to the
 * scene when Dispatch runs. A press finds the topmost node under the pointer and remembers the
 * nearest nodes listening for presses and for drags; later moves and the release go to those,
 * wherever the pointer is. All state is shared by the whole process, so there is one pointer and
 * one focus. Hooks run inside Guarded and may call back into Input.
 */
#include "engine/input/Input.h"

#include <deque>
#include <functional>
#include <utility>

#include "engine/base/Error.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

constexpr float kDragThreshold = 24;

std::deque<std::function<void()>> queue;

PointerEvent pointer;
bool isPointerDown = false;
bool isDragging = false;
bool wasPointerReleased = false;
bool isBackHeld = false;
bool wasBackPressed = false;
Handle<Node> pressed;
Handle<Node> dragged;
Handle<Component> focus;

template <class Listener>
Listener* AsListener(Component& component)
{
    // Checked for each call, so a component that an earlier hook disabled is passed over.
    return component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
bool Listens(const Node& node)
{
    return std::ranges::any_of(node.Components(),
                               [](const auto& component) { return AsListener<Listener>(*component); });
}

template <class Listener>
Node* NearestListening(Node* node)
{
    while (node && !Listens<Listener>(*node))
        node = node->Parent();
    return node;
}

template <class Listener>
void Tell(Node* node, void (Listener::*hook)(const PointerEvent&))
{
    // The count is read anew at each step, since a hook may change the node's components. A null
    // node is simply told nothing.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        if (auto* listener = AsListener<Listener>(*node->Components()[i]))
            Guarded([&] { (listener->*hook)(pointer); });
    }
}

struct HitSearch {
    void Visit(Node& node, const Appearance& above)
    {
        const Appearance own = node.AppearanceUnder(above);
        // Leaves out the children as well. A determinant of 0 means a transform flattened to
        // nothing, which has no inverse to map the point back with.
        if (!own.takesPointer || (own.clip && !own.clip->Contains(point)) || own.toWorld.Determinant() == 0)
            return;

        // On equal order the later visit wins, so children cover their parent and later siblings
        // cover earlier ones. After a hit of order 5, a node of order 0 does not replace it.
        const bool isOnTop = !top || own.sortOrder >= topOrder;
        if (isOnTop && node.LocalRect().Contains(own.toWorld.Unmap(point)) && Listens<PointerListener>(node)) {
            top = &node;
            topOrder = own.sortOrder;
        }
        for (const auto& child : node.Children()) {
            if (child->IsActive())
                Visit(*child, own);
        }
    }

    Vec2 point;
    Node* top = nullptr;
    int topOrder = 0;
};

void BeginDrag()
{
    isDragging = true;
    // A button inside a list that starts to scroll is let go without a click.
    if (pressed != dragged)
        Tell(std::exchange(pressed, {}).Get(), &PressListener::OnPointerUp);
    Tell(dragged.Get(), &DragListener::OnBeginDrag);
}

void Move(Vec2 position)
{
    pointer.delta = position - std::exchange(pointer.position, position);
    if (!dragged || pointer.delta == Vec2(0))
        return;
    // Measured from where the press began, not from the last move: with steps of 10 units one way,
    // the third, at 30, starts the drag. OnDrag follows in the same call, with only that last step
    // as its delta.
    if (!isDragging && glm::distance(position, pointer.pressPosition) >= kDragThreshold)
        BeginDrag();
    if (isDragging)
        Tell(dragged.Get(), &DragListener::OnDrag);
}

void Press(Vec2 position)
{
    // A second press while the pointer is down is ignored, so the nodes remembered from the first
    // still get their release.
    if (std::exchange(isPointerDown, true))
        return;

    pointer = {position, position};
    Node* hit = Input::HitTest(position);
    // Runs before OnPointerDown, so that a hook there can take the focus without losing it again
    // at once.
    if (focus && !(hit && hit->IsWithin(focus->GetNode())))
        Input::SetFocus(nullptr);
    pressed = NearestListening<PressListener>(hit);
    dragged = NearestListening<DragListener>(hit);
    Tell(pressed.Get(), &PressListener::OnPointerDown);
}

void Release(bool mayClick)
{
    // Makes a release without a press harmless, which Cancel relies on, as it calls this whether
    // or not the pointer is down.
    if (!std::exchange(isPointerDown, false))
        return;

    wasPointerReleased = true;
    const Handle<Node> target = std::exchange(pressed, {});
    // Decided first: letting go may change the size of what was pressed.
    const bool isClick = mayClick && target == NearestListening<PressListener>(Input::HitTest(pointer.position));
    Tell(target.Get(), &PressListener::OnPointerUp);
    if (isClick)
        Tell(target.Get(), &PressListener::OnPointerClick);
    // A drag that never passed the threshold began nowhere, so it gets no end either.
    if (std::exchange(isDragging, false))
        Tell(dragged.Get(), &DragListener::OnEndDrag);
    dragged = {};
}

template <class Call>
void TellFocus(Call call)
{
    if (focus && focus->IsActiveAndEnabled())
        Guarded([&] { call(dynamic_cast<KeyListener&>(*focus)); });
}

} // namespace

Vec2 Input::PointerPosition()
{
    return pointer.position;
}

bool Input::IsPointerDown()
{
    return isPointerDown;
}

bool Input::IsBackHeld()
{
    // A key pressed and let go within one dispatch is no longer held, but the press still counts
    // for that frame.
    return isBackHeld || wasBackPressed;
}

bool Input::WasBackPressedThisFrame()
{
    return wasBackPressed;
}

Node* Input::HitTest(Vec2 position)
{
    HitSearch search{position};
    search.Visit(Scene::Root(), {});
    return search.top;
}

void Input::SetFocus(Component* listener)
{
    // The focus changes before the old holder is told, so its hook already sees the new one.
    // Setting the same component again tells nobody.
    const Handle<Component> before = std::exchange(focus, listener);
    if (before && before != listener)
        Guarded([&] { dynamic_cast<KeyListener&>(*before).OnFocusLost(); });
}

Component* Input::Focus()
{
    return focus.Get();
}

void Input::MovePointer(Vec2 position)
{
    queue.push_back([=] { Move(position); });
}

void Input::PressPointer(Vec2 position)
{
    queue.push_back([=] { Press(position); });
}

void Input::ReleasePointer(Vec2 position)
{
    // The move comes first, so that a drag hears the last stretch and the click is judged at the
    // final position.
    MovePointer(position);
    queue.push_back([] { Release(true); });
}

void Input::TurnWheel(Vec2 notches)
{
    queue.push_back([=] {
        pointer.delta = notches;
        Tell(NearestListening<WheelListener>(HitTest(pointer.position)), &WheelListener::OnWheel);
    });
}

void Input::SetBackHeld(bool held)
{
    queue.push_back([=] {
        // Counts only the change from up to held; reports repeated while the key is down are not
        // new presses.
        wasBackPressed |= held && !isBackHeld;
        isBackHeld = held;
    });
}

void Input::PressKey(KeyEvent event)
{
    queue.push_back([=] { TellFocus([&](KeyListener& listener) { listener.OnKey(event); }); });
}

void Input::TypeText(std::string text)
{
    // The queued event owns the text. The listener gets a view that ends with the call, so it must
    // copy what it keeps.
    queue.push_back([=] { TellFocus([&](KeyListener& listener) { listener.OnText(text); }); });
}

void Input::Dispatch()
{
    wasPointerReleased = false;
    wasBackPressed = false;
    // What follows a release waits for the next frame, so that whoever polls sees where the pointer was let go.
    while (!queue.empty() && !wasPointerReleased) {
        // Taken out of the queue before it runs, because a hook may call Cancel, which clears the
        // queue, or may add events.
        const auto event = std::move(queue.front());
        queue.pop_front();
        event();
    }
}

void Input::Cancel()
{
    // Lets go at once rather than through the queue: the pressed node gets OnPointerUp, and a
    // running drag its end, before this returns.
    queue.clear();
    isBackHeld = false;
    Release(false);
}

} // namespace zelkor
