#include "engine/motion/Ease.h"

#include <cmath>

#include "engine/base/Math.h"

namespace zelkor {
namespace {

constexpr float kOvershoot = 1.70158f;

/// Each family is one curve, taken as it is, mirrored, or half and half, in the order of the enumeration.
constexpr float (*kCurvesIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
};

} // namespace

float Eased(Ease ease, float progress)
{
    const float t = Clamp01(progress);
    if (ease == Ease::Linear || t == 0 || t == 1)
        return t;

    const int index = int(ease) - int(Ease::InSine);
    const auto curve = kCurvesIn[index / 3];
    switch (index % 3) {
    case 0: return curve(t);
    case 1: return 1 - curve(1 - t);
    default: return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    }
}

} // namespace zelkor
