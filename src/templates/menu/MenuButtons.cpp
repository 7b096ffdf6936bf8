#include "meta/avatars/AvatarsMenuBtn.h"
#include "meta/menu/MenuButton.h"
#include "meta/menu/MenuButtonsController.h"
#include "templates/avatars/AvatarTemplates.h"
#include "templates/menu/MenuParts.h"
#include "templates/offers/OfferButtons.h"
#include "templates/piggy/PiggyTemplates.h"
#include "templates/starfall/StarfallTemplates.h"
#include "templates/wheel/WheelButton.h"

namespace zelkor {

namespace {

/// The buttons of both menus, from the top down: events to the left of the card, and offers to its right. Each is a
/// SideButton that its feature's templates build in the pool.
void AddButtons(MenuButtonsController& row, Node& pool)
{
    row.events.push_back(AvatarsMenuButton(pool));

    row.events.push_back(StarfallMenuButton(pool));

    row.events.push_back(WheelButton(pool));

    row.events.push_back(PiggyButton(pool));

    row.offers = OfferButtons(pool);
}

std::vector<Node*> Places(Node& parent, float x, int count)
{
    constexpr float kTop = 340;
    constexpr float kPitch = 196;
    std::vector<Node*> places;
    for (int index = 0; index < count; ++index)
        places.push_back(skin::Group(parent).At(x, kTop - float(index) * kPitch));
    return places;
}

} // namespace

void BuildMenuButtons(Node& root)
{
    constexpr float kSide = 445;
    const auto row = skin::Group(root).Named("menuButtons").With<MenuButtonsController>();
    row->eventPlaces = Places(row, -kSide, 4);
    row->offerPlaces = Places(row, kSide, 3);
    row->poolContainer = skin::Group(row).Hidden();
    AddButtons(*row, *row->poolContainer);
}

} // namespace zelkor
