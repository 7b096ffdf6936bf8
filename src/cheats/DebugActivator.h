#pragma once

#include "engine/input/Listeners.h"
#include "engine/time/DateTime.h"

namespace zelkor {

/// An unmarked area that switches debug mode on or off when it is held for more than six seconds.
class DebugActivator : public Component, public PressListener {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    /// In local time.
    DateTime startTime;
};

} // namespace zelkor
