#pragma once

#include "engine/motion/Tween.h"
#include "engine/time/DateTime.h"
#include "meta/menu/MenuButton.h"

namespace zelkor {

class AlphaGroup;
class CountdownTimer;

/// The menu button of a calendar event. It counts the time down, and lets nobody in while there is no connection.
class EventMenuButton : public MenuButton {
public:
    /// Swells for a moment, as a key or a star lands on it.
    void Punch();

    CountdownTimer* timer = nullptr;
    AlphaGroup* container = nullptr;
    Node* offlineContainer = nullptr;
    /// False keeps it up for an event that is over and has not been stopped yet.
    bool onlyActivePhase = true;

protected:
    void OnCreate() override;

    /// Shows or hides the button, and fills it in. Runs on creation, as the connection changes and as the time is up.
    virtual void WhenStateChanged() = 0;
    virtual void OpenEvent() = 0;

    /// Shows the time left and the state of the connection.
    void ShowRunningUntil(DateTime end);

private:
    void WhenTap();

    Tween zoomTween;
};

} // namespace zelkor
