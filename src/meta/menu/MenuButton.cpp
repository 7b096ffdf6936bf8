/*
 * Reports whether a menu button's node is switched on, and wiggles that node for one second once
 * the caller's delay has passed.
 */
#include "meta/menu/MenuButton.h"

#include "engine/scene/Node.h"
#include "ui/flights/TransformTweenExtensions.h"

namespace zelkor {

namespace {

constexpr float kIdleTime = 1;
constexpr float kIdleDegrees = 10;
constexpr int kIdleVibrato = 8;

} // namespace

bool MenuButton::IsActive() const
{
    return GetNode().IsActive();
}

void MenuButton::PlayIdle(float delay)
{
    TransformTweenExtensions::DoRotationNotice(GetNode(), kIdleTime, kIdleDegrees, kIdleVibrato).SetDelay(delay);
}

} // namespace zelkor
