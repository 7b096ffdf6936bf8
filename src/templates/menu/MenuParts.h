#pragma once

#include "templates/skin/Skin.h"

/// What the main and the adventure menu are both made of. Each part takes its own place on the screen's root.
namespace zelkor {

class MenuPanel;
class MenuPuzzleController;

/// The profile button, the wallet and the settings button.
void BuildMenuTopBar(Node& root, MenuPanel& panel);
MenuPuzzleController* BuildPictureCard(Node& root);
void BuildMenuButtons(Node& root);

/// The green button that starts the next level, and the one below it.
skin::ButtonPiece PlayButton(Node& parent);
skin::ButtonPiece SecondButton(Node& parent, std::string text, const skin::Hue& hue);

/// A place `y` units above the middle of a window of the design size, and further out in a taller one. The parent
/// fills the screen, as it must for the two buttons.
skin::Piece<Node> MenuRow(Node& root, float y);
/// Where the play button goes, and whatever stands in for it.
skin::Piece<Node> PlayPlace(Node& root);

} // namespace zelkor
