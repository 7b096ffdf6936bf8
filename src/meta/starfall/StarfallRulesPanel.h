#pragma once

#include "ui/UI.h"
#include "ui/dialogs/RulesPanel.h"

namespace zelkor {

/// Explains the star-collecting event.
class StarfallRulesPanel : public RulesPanel {
public:
    static void Show() { UI::starfallRulesPanel.Show(); }
};

} // namespace zelkor
