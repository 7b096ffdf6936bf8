/*
 * Times a press from pointer down to pointer up and toggles debug mode on release; exactly six
 * seconds is still too short.
 */
#include "cheats/DebugActivator.h"

#include "app/Application.h"
#include "engine/time/Clock.h"

namespace zelkor {
namespace {

constexpr TimeSpan kHoldTime = 6s;

} // namespace

void DebugActivator::OnPointerDown(const PointerEvent&)
{
    startTime = Clock::LocalNow();
}

void DebugActivator::OnPointerUp(const PointerEvent&)
{
    if (Clock::LocalNow() - startTime > kHoldTime)
        Application::ToggleDebug();
}

} // namespace zelkor
