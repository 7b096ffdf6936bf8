/*
 * Passes clicks on as onTap, reading `disabled` at each click.
 */
#include "ui/components/TapHandler.h"

namespace zelkor {

void TapHandler::OnPointerClick(const PointerEvent&)
{
    if (!disabled)
        onTap.Fire();
}

} // namespace zelkor
