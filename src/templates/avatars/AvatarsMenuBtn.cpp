/*
 * Builds the menu's button for the avatar event: a chest with a timer and a count of keys, and a
 * mark for being offline.
 */
#include "meta/avatars/AvatarsMenuBtn.h"

#include "engine/scene/AlphaGroup.h"
#include "templates/avatars/AvatarTemplates.h"
#include "templates/menu/SideButton.h"
#include "templates/skin/Skin.h"

namespace zelkor {

skin::Piece<AvatarsMenuBtn> AvatarsMenuButton(Node& parent)
{
    const auto button = skin::Group(parent, {150, 170}).Named("avatarsBtn").Tappable<AvatarsMenuBtn>();
    const auto look = skin::SideButton(button, skin::IconPath("Chest"));
    look.icon.Sized(104).At(0, 14);
    // The alpha group covers the look only. The offline mark is a child of the button itself, so
    // fading the container leaves it clear.
    button->container = look.With<AlphaGroup>();
    button->timer = look.Timer();

    skin::Icon(look, "Key", 52).At(-48, -10);
    button->keysLabel = skin::Text(look, {}, skin::Title(36), {112, 46}).At(22, -12).Named("keysLabel");
    button->offlineContainer = skin::Picture(button, "UI/Level/Goals/Offline", 64).At(44, 62).Named("offlineContainer");
    return button;
}

} // namespace zelkor
