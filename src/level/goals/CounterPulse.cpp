/*
 * Runs a value from 0 to 1 over half a second and turns it into a scale that swells by up to
 * kPulseSwell and returns to 1, so a finished pulse leaves the counter at its own size.
 */
#include "level/goals/CounterPulse.h"

#include "core/math/Easings.h"

namespace zelkor {
namespace {

constexpr float kPulseTime = 0.5f;
constexpr float kPulseSwell = 0.3f;

} // namespace

Tween PulseCounter(const Object* owner, std::function<void(float)> setScale)
{
    return Tween::Value(owner, 0, 1, kPulseTime, [setScale = std::move(setScale)](float share) {
        setScale(1 + kPulseSwell * Easings::PunchParabola(share));
    });
}

} // namespace zelkor
