#pragma once

#include "meta/menu/EventMenuButton.h"

namespace zelkor {

class LangText;

/// The menus' way into the starfall. It shows the prizes taken and the time left, and hides itself between events.
class StarfallMenuBtn : public EventMenuButton {
public:
    LangText* starsLabel = nullptr;

private:
    void OnCreate() override;
    void WhenStateChanged() override;
    void OpenEvent() override;
};

} // namespace zelkor
