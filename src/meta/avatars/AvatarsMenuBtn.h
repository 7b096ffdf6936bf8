#pragma once

#include "engine/motion/Tween.h"
#include "meta/menu/MenuButton.h"

namespace zelkor {

class AlphaGroup;
class CountdownTimer;
class LangText;

/// The menus' way into the avatar event. It shows the keys and the time left, and hides itself between events.
class AvatarsMenuBtn : public MenuButton {
public:
    /// Swells for a moment, as a key lands on it.
    void Punch();

    LangText* keysLabel = nullptr;
    CountdownTimer* timer = nullptr;
    AlphaGroup* container = nullptr;
    Node* offlineContainer = nullptr;
    /// False keeps it up for an event that is over and has not been stopped yet.
    bool onlyActivePhase = true;

private:
    void OnCreate() override;

    void WhenStateChanged();
    void WhenTap();

    Tween zoomTween;
};

} // namespace zelkor
