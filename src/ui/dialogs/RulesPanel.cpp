/*
 * Wires the close button to the WhenClose inherited from the panel.
 */
#include "ui/dialogs/RulesPanel.h"

#include "ui/components/TapHandler.h"

namespace zelkor {

void RulesPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &RulesPanel::WhenClose);
}

} // namespace zelkor
