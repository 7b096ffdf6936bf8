#pragma once

#include "ui/components/TapHandler.h"

namespace zelkor {

/// The button of an event or an offer, beside the picture card of a menu.
class MenuButton : public TapHandler {
public:
    /// Whether it wants a place. By default its node's own switch, so one that waits in the hidden pool still counts.
    virtual bool IsActive() const;

    /// Wiggles after `delay` seconds.
    void PlayIdle(float delay);
};

} // namespace zelkor
