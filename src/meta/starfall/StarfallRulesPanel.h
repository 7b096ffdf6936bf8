#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

/// Explains the star-collecting event.
class StarfallRulesPanel : public PanelBehaviour {
public:
    static void Show();

    TapHandler* closeBtn = nullptr;

private:
    void OnCreate() override;

    void WhenClose();
};

} // namespace zelkor
