#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

/// A window that only explains something, and so has nothing to tap but its close button.
class RulesPanel : public PanelBehaviour {
public:
    TapHandler* closeBtn = nullptr;

private:
    void OnCreate() override;
};

} // namespace zelkor
