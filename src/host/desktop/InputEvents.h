#pragma once

#include "host/desktop/Window.h"

namespace zelkor {

/// Hands a mouse or keyboard event to the engine's Input and ignores any other. SDL reports the first finger as the
/// mouse.
void ForwardInput(const SDL_Event& event, const Window& window);

/// Keeps the system's text input, with its input method or on-screen keyboard, on just while a field has the focus.
void UpdateTextInput();

} // namespace zelkor
