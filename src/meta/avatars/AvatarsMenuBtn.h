#pragma once

#include "meta/menu/EventMenuButton.h"

namespace zelkor {

class LangText;

/// The menus' way into the avatar event. It shows the keys and the time left, and hides itself between events.
class AvatarsMenuBtn : public EventMenuButton {
public:
    LangText* keysLabel = nullptr;

private:
    void OnCreate() override;
    void WhenStateChanged() override;
    void OpenEvent() override;
};

} // namespace zelkor
