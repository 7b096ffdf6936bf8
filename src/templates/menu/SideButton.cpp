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
    button.label = Text(button.pill, std::move(caption), Ink(34), {140, 48});
    // The pill has no room to grow, and a countdown such as "23h 59m" is too wide for it at full size.
    button.label->SetWrapping(false).SetMinFontSize(28);
    button.badge = Badge(button).At(44, 66).Hidden();
    return button;
}

} // namespace zelkor::skin
