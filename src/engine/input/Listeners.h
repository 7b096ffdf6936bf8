#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// A component hears the pointer by also deriving from one of these. That makes its node's rectangle something the
/// pointer can hit; pictures and labels by themselves let it through. An event goes to the node that was hit or, if
/// nobody there listens for that kind, to the nearest node above it where somebody does.
namespace zelkor {

/// In world units.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// The way moved since the last event, or the notches that the wheel turned.
    Vec2 delta{0, 0};
};

class PointerListener {
public:
    virtual ~PointerListener() = default;
};

class PressListener : public virtual PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then. Also when a drag above takes the pointer away, or the game pauses.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on the same node.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragListener : public virtual PointerListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelListener : public virtual PointerListener {
public:
    virtual void OnWheel(const PointerEvent&) = 0;
};

/// Takes the pointer, so that what lies beneath does not get it.
class HitArea : public Component, public virtual PointerListener {};

enum class Key { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, SelectAll, Copy, Cut, Paste };

struct KeyEvent {
    Key key;
    bool shift = false;
    bool control = false;
};

/// Hears the keyboard while it has the focus (Input::SetFocus).
class KeyListener {
public:
    virtual ~KeyListener() = default;
    virtual void OnKey(const KeyEvent&) = 0;
    /// UTF-8.
    virtual void OnText(std::string_view) = 0;
    virtual void OnFocusLost() {}
};

} // namespace zelkor
