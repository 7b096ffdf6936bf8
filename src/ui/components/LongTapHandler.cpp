/*
 * Sorts presses by one flag: a press clears `preventTap` and starts the timer, and a long tap or a
 * drag sets it, which silences the click that follows.
 */
#include "ui/components/LongTapHandler.h"

#include "engine/base/Log.h"

namespace zelkor {

void LongTapHandler::OnPointerClick(const PointerEvent&)
{
    if (!preventTap)
        onTap.Fire();
}

void LongTapHandler::OnPointerDown(const PointerEvent&)
{
    preventTap = false;
    DelayedCall::Once(this, &LongTapHandler::WhenLongTap, longTapDuration);
}

void LongTapHandler::OnPointerUp(const PointerEvent&)
{
    // With the flag set, the delayed call has already run or been removed.
    if (!preventTap)
        DelayedCall::Remove(this, &LongTapHandler::WhenLongTap);
}

void LongTapHandler::OnBeginDrag(const PointerEvent&)
{
    Log::Message("Begin drag");
    preventTap = true;
    DelayedCall::Remove(this, &LongTapHandler::WhenLongTap);
}

void LongTapHandler::WhenLongTap()
{
    preventTap = true;
    onLongTap.Fire();
}

} // namespace zelkor
