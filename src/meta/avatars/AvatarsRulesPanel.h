#pragma once

#include "ui/UI.h"
#include "ui/dialogs/RulesPanel.h"

namespace zelkor {

/// Explains the avatar event.
class AvatarsRulesPanel : public RulesPanel {
public:
    static void Show() { UI::avatarsRulesPanel.Show(); }
};

} // namespace zelkor
