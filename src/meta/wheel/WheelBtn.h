#pragma once

#include "meta/menu/MenuButton.h"
#include "meta/wheel/WheelDrift.h"

namespace zelkor {

class CountdownTimer;
class Label;

/// Opens the wheel of fortune from a menu. It turns and counts the spins that are left; with none, it counts down to
/// the next day's.
class WheelBtn : public MenuButton {
public:
    bool IsActive() const override { return isActive; }
    void UpdateView();

    Label* counter = nullptr;
    Node* wheel = nullptr;
    Node* activeState = nullptr;
    Node* lockedState = nullptr;
    CountdownTimer* timer = nullptr;

private:
    void OnCreate() override;
    void OnFrame() override;

    void WhenTap();
    void ChangeSpeed();

    bool isActive = false;
    float angle = 0;
    WheelDrift drift{.speed = 20, .requiredSpeed = 20};
};

} // namespace zelkor
