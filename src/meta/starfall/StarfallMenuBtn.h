#pragma once

#include "meta/menu/EventMenuButton.h"

namespace zelkor {

class LangText;

/// The menus' way into the starfall. It shows the prizes taken and the time left, and hides itself between events.
class StarfallMenuBtn : public EventMenuButton {
public:
    /// No more stars are to land on it. If the event is over, it now stays only for prizes that were reached.
    void StopAwaitingStars();

    LangText* starsLabel = nullptr;

private:
    void OnCreate() override;
    void WhenStateChanged() override;
    void OpenEvent() override;

    bool IsShown() const;

    bool awaitsStars = true;
};

} // namespace zelkor
