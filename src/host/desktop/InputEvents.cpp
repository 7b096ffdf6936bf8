/*
 * Translates SDL's mouse and keyboard events into calls on Input. Pointer positions go through the
 * window into world units first, and keys go through a table of bindings. Typed characters take a
 * separate path as text events, which SDL sends while text input is on, so the table holds just
 * editing keys and shortcuts.
 */
#include "host/desktop/InputEvents.h"

#include "engine/input/Input.h"

namespace zelkor {
namespace {

struct Binding {
    // Compared with what LatinCode returns, not with the raw key code.
    SDL_Keycode code;
    Key key;
    // Without Control such a key is left alone here, so a plain "a" is no shortcut.
    bool needsControl = false;
};

constexpr Binding kBindings[] = {
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},     {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},         {SDLK_v, Key::Paste, true},
};

/// Where the layout has no Latin letters, a shortcut goes by the key's place.
SDL_Keycode LatinCode(const SDL_Keysym& key)
{
    // Codes up to SDLK_DELETE, 127, are ASCII and stay, so a Latin layout keeps its own order of
    // letters. On a Russian layout the key in the place of C reports 0x441, and its scancode makes
    // it SDLK_a + 2, which is SDLK_c.
    const bool isLetterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    return isLetterKey && key.sym > SDLK_DELETE ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

void ForwardKey(const SDL_KeyboardEvent& event)
{
    const bool isDown = event.state == SDL_PRESSED;
    const SDL_Keycode code = LatinCode(event.keysym);
    // The release is passed on as well as the press, because Input is told a held state. Repeats
    // carry no change of it.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !event.repeat)
        Input::SetBackHeld(isDown);

    const bool shift = event.keysym.mod & KMOD_SHIFT;
    const bool control = event.keysym.mod & KMOD_CTRL;
    for (const Binding& binding : kBindings) {
        // Repeats are let through here, so holding Backspace or an arrow goes on acting.
        if (isDown && binding.code == code && (control || !binding.needsControl))
            Input::PressKey({binding.key, shift, control});
    }
}

void ForwardButton(const SDL_MouseButtonEvent& event, const Window& window)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 position = window.PointToWorld(event.x, event.y);
    if (event.state == SDL_PRESSED)
        Input::PressPointer(position);
    else
        Input::ReleasePointer(position);
}

} // namespace

void ForwardInput(const SDL_Event& event, const Window& window)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: return Input::MovePointer(window.PointToWorld(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ForwardButton(event.button, window);
    case SDL_MOUSEWHEEL: return Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ForwardKey(event.key);
    case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
    }
}

void UpdateTextInput()
{
    const bool isWanted = Input::Focus() != nullptr;
    // SDL is asked for its present state, so text input is started or stopped only when that has
    // to change.
    if (isWanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!isWanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace zelkor
