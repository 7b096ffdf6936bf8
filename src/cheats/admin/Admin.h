#pragma once

#include "core/signals/Signal.h"

namespace zelkor {

/// The debug console.
// TODO: the console itself; until then it is over as soon as it is shown.
class Admin {
public:
    static void Show() { onHide.SafeFire(); }

    static inline Signal<> onHide;
};

} // namespace zelkor
