/*
 * Builds the star event's menu button on a 150 by 170 tappable group and hands its parts to the
 * StarfallMenuBtn that sits on that group.
 */
#include "engine/scene/AlphaGroup.h"
#include "templates/menu/SideButton.h"
#include "templates/skin/Skin.h"
#include "templates/starfall/StarfallTemplates.h"

namespace zelkor {

skin::Piece<StarfallMenuBtn> StarfallMenuButton(Node& parent)
{
    const auto button = skin::Group(parent, {150, 170}).Named("starfallBtn").Tappable<StarfallMenuBtn>();
    const auto look = skin::SideButton(button, skin::IconPath("Star"));
    look.icon.Sized(104).At(0, 16);
    button->container = look.With<AlphaGroup>();
    button->timer = look.Timer();
    button->starsLabel = skin::Text(look, {}, skin::Title(36), {140, 46}).At(0, -12).Named("starsLabel");
    // Parented to the button and not to the look, so it stays outside the AlphaGroup kept in
    // container.
    button->offlineContainer = skin::Picture(button, "UI/Level/Goals/Offline", 64).At(44, 62).Named("offlineContainer");
    return button;
}

} // namespace zelkor
