/*
 * Shows the pressed look from the press until a repeated check finds the pointer up. SetDisabled
 * holds the same look without that check, and ShowLook applies either state to whichever parts are
 * set.
 */
#include "ui/components/SwapSpriteButton.h"

#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace zelkor {

void SwapSpriteButton::OnCreate()
{
    // The resting place is read once, here. A container moved later returns to this spot at the
    // next ShowLook.
    if (moveContainer)
        noramalPos = moveContainer->Position();
}

void SwapSpriteButton::SetDisabled(bool value)
{
    isDisabled = value;
    // A check left running would only set the same look again.
    if (isDisabled)
        DelayedCall::Remove(this, &SwapSpriteButton::CheckRelease);
    ShowLook(isDisabled);
}

void SwapSpriteButton::OnPointerDown(const PointerEvent&)
{
    if (isDisabled)
        return;

    ShowLook(true);
    DelayedCall::Every(this, &SwapSpriteButton::CheckRelease);
}

void SwapSpriteButton::CheckRelease()
{
    // A pause takes the pointer away with no frame of release, so the state is asked rather than the event.
    if (Input::IsPointerDown())
        return;

    DelayedCall::Remove(this, &SwapSpriteButton::CheckRelease);
    // The button may have been disabled by now, and then keeps the pressed look.
    ShowLook(isDisabled);
}

void SwapSpriteButton::ShowLook(bool pressed)
{
    if (graphic)
        graphic->SetSprite(pressed ? pressedSprite : normalSprite);
    if (moveContainer)
        moveContainer->SetPosition(pressed ? noramalPos + pressedOffset : noramalPos);
    for (Graphic* dimmed : {pressedImage, pressedText}) {
        if (dimmed)
            dimmed->SetAlpha(pressed ? pressedAlpha : 1);
    }
}

} // namespace zelkor
