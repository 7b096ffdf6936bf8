#pragma once

#include <functional>

#include "engine/motion/Tween.h"

namespace zelkor {

/// The swell with which a counter greets a point. `setScale` is given 1, up to 1.3, and 1 again.
Tween PulseCounter(const Object* owner, std::function<void(float)> setScale);

} // namespace zelkor
