#pragma once

#include <string>

#include "engine/input/Listeners.h"

namespace zelkor {

/// The one pointer, the back key and the keyboard. The host reports what happens; the engine hands it to the scene at
/// the start of the next frame. Positions are in world units.
class Input {
public:
    static Vec2 PointerPosition();
    static bool IsPointerDown();

    /// True for at least one frame, however short the press.
    static bool IsBackHeld();
    static bool WasBackPressedThisFrame();

    /// The topmost node that takes the pointer there, or null.
    static Node* HitTest(Vec2 position);

    /// The component must be a KeyListener, or null. A press outside its node takes the focus away.
    static void SetFocus(Component* listener);
    static Component* Focus();

    static void MovePointer(Vec2 position);
    static void PressPointer(Vec2 position);
    static void ReleasePointer(Vec2 position);
    static void TurnWheel(Vec2 notches);
    static void SetBackHeld(bool held);
    static void PressKey(KeyEvent event);
    static void TypeText(std::string text);

    /// Drops what is queued and lets go of everything without a click, as a pause does.
    static void Cancel();

private:
    friend class Engine;

    static void Dispatch();
};

} // namespace zelkor
