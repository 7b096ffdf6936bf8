/*
 * Builds the wheel's menu button as two complete looks on one tappable group: an active one with a
 * counter badge, and a grey one with a timer. Neither is hidden here, so WheelBtn has to choose
 * between them.
 */
#include "templates/wheel/WheelButton.h"

#include "templates/menu/SideButton.h"
#include "templates/skin/Skin.h"

namespace zelkor {

skin::Piece<WheelBtn> WheelButton(Node& parent)
{
    const auto button = skin::Group(parent, {150, 170}).Named("wheelBtn").Tappable<WheelBtn>();

    const auto active = skin::SideButton(button, "UI/Menu/Wheel", "#wheel_btn").Named("activeState");
    skin::Picture(active.disc, "UI/Menu/WheelPointer").At(0, 54);
    active.badge.GetNode().SetActive(true);
    button->activeState = active;
    // Only the icon is handed over as the wheel; the pointer is a separate picture on the disc.
    button->wheel = active.icon;
    button->counter = active.badge.label.Named("counter");

    const auto locked = skin::SideButton(button, skin::IconPath("Wheel")).Named("lockedState");
    locked.icon->grey = 1;
    button->lockedState = locked;
    button->timer = locked.Timer();
    return button;
}

} // namespace zelkor
