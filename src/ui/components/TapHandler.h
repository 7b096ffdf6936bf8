#pragma once

#include "core/signals/Signal.h"
#include "engine/input/Listeners.h"

namespace zelkor {

/// Turns a click on its node into a signal. Every button of the game is one of these; whoever listens plays the sound.
class TapHandler : public Component, public PressListener {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onTap;
    /// Still takes the pointer, but fires nothing.
    bool disabled = false;
};

} // namespace zelkor
