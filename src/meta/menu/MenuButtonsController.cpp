#include "meta/menu/MenuButtonsController.h"

#include "engine/scene/Node.h"
#include "meta/menu/MenuButton.h"

namespace zelkor {

namespace {

/// Returns the delay for whichever button follows these.
float PlayIdleInTurn(const std::vector<MenuButton*>& buttons, float delay, float step)
{
    for (MenuButton* button : buttons) {
        if (!button->IsActive())
            continue;
        button->PlayIdle(delay);
        delay += step;
    }
    return delay;
}

} // namespace

void MenuButtonsController::OnStart()
{
    UpdatePlaces();
    // A button may hide itself in its own first frame, which would leave a gap until the first round of wiggles.
    DelayedCall::Once(this, &MenuButtonsController::UpdatePlaces);
    DelayedCall::Every(this, &MenuButtonsController::StartIdle, Seconds(idleInterval));
}

void MenuButtonsController::UpdatePlaces()
{
    Place(events, eventPlaces);
    Place(offers, offerPlaces);
}

void MenuButtonsController::Place(const std::vector<MenuButton*>& buttons, const std::vector<Node*>& places)
{
    auto free = places.begin();
    for (MenuButton* button : buttons) {
        Node* place = button->IsActive() && free != places.end() ? *free++ : poolContainer;
        Node& node = button->GetNode();
        if (node.Parent() == place)
            continue;
        node.SetParent(*place);
        node.SetLocalPosition({0, 0});
    }
}

void MenuButtonsController::StartIdle()
{
    UpdatePlaces();
    PlayIdleInTurn(offers, PlayIdleInTurn(events, 0, idleDelay), idleDelay);
}

void MenuButtonsAnimator::OnCreate()
{
    DelayedCall::Every(this, &MenuButtonsAnimator::StartIdle, Seconds(idleInterval));
}

void MenuButtonsAnimator::StartIdle()
{
    PlayIdleInTurn(buttons, 0, idleDelay);
}

} // namespace zelkor
