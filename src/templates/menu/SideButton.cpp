#include "templates/menu/SideButton.h"

#include "templates/skin/Skin.h"

namespace zelkor::skin {

SideButtonPiece SideButton(Node& parent, std::string_view iconPath, std::string caption)
{
    const auto area = Group(parent, {150, 170});
    SideButtonPiece button{area, area};
    button.disc = Disc(button, kNight, 130).At(0, 16);
    button.icon = Picture(button.disc, iconPath, 116).At(0, 4);
    button.pill = Pill(button, kCream, {152, 48}).At(0, -58);
    button.label = Text(button.pill, std::move(caption), Ink(34), {146, 48});
    button.badge = Badge(button).At(44, 66).Hidden();
    return button;
}

} // namespace zelkor::skin
