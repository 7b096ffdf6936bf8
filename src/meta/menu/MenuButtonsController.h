#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zelkor {

class MenuButton;

/// Gives the active buttons of a menu the first free places, in their order, and wiggles them one after another.
class MenuButtonsController : public Component {
public:
    /// Buttons that are not active, or for which no place is left, go to the pool.
    void UpdatePlaces();

    /// The seconds between two rounds of wiggles, and between two buttons of a round.
    float idleInterval = 4;
    float idleDelay = 0.5f;

    std::vector<MenuButton*> events;
    std::vector<MenuButton*> offers;
    std::vector<Node*> eventPlaces;
    std::vector<Node*> offerPlaces;
    /// Hidden.
    Node* poolContainer = nullptr;

private:
    void OnStart() override;

    void Place(const std::vector<MenuButton*>& buttons, const std::vector<Node*>& places);
    void StartIdle();
};

/// Wiggles buttons that have fixed places, one after another.
class MenuButtonsAnimator : public Component {
public:
    float idleInterval = 4;
    float idleDelay = 0.5f;
    std::vector<MenuButton*> buttons;

private:
    void OnCreate() override;

    void StartIdle();
};

} // namespace zelkor
