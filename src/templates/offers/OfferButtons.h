#pragma once

#include <vector>

namespace zelkor {

class MenuButton;
class Node;

/// The menus' row of offers, from the top down.
std::vector<MenuButton*> OfferButtons(Node& parent);

} // namespace zelkor
