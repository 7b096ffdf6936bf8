#include "templates/menu/MenuParts.h"

#include "meta/menu/MenuPanel.h"
#include "meta/menu/MenuPuzzleController.h"
#include "meta/profile/ProfileButton.h"
#include "templates/profile/ProfileTemplates.h"
#include "templates/puzzles/PuzzlePictures.h"
#include "templates/wallet/WalletTemplate.h"

namespace zelkor {

namespace {

constexpr float kButtonWidth = 700;
constexpr Vec2 kPhotoSize{648, 432};

void BuildComingSoon(Node& card, MenuPuzzleController& puzzle)
{
    const auto state = skin::Group(card).Stretch().Named("comingSoon").Hidden();
    const auto sky = skin::Box(state, skin::Quiet.dark, kPhotoSize, 28).AtTop(244);
    skin::Glow(sky, 300, skin::Yellow.light.WithAlpha(0.4f)).At(0, 80);
    skin::Icon(sky, "Crown", 220).At(0, 96);
    skin::Sparkles(sky, {600, 380});
    skin::Text(sky, "#menu_record", skin::Prose(42, skin::kMist), {610, 56}).At(0, -45);
    puzzle.recordLabel = skin::Text(sky, {}, skin::Number(110), {610, 140}).At(0, -140).Named("recordLabel");
    skin::Text(state, "#menu_coming_soon", skin::Ink(48), {650, 140}).AtBottom(106);
    puzzle.comingSoon = state;
}

} // namespace

void BuildMenuTopBar(Node& root, MenuPanel& panel)
{
    constexpr float kDown = 100;
    panel.profileBtn = ProfileMenuButton(root).AtTopLeft(100, kDown);

    Wallet(root).AtTop(kDown);

    panel.settingsBtn = skin::IconButton(root, "Gear").AtTopRight(100, kDown).Named("settingsBtn");
}

MenuPuzzleController* BuildPictureCard(Node& root)
{
    const auto card =
        skin::Group(root, {kButtonWidth, 658}).At(0, 95).Named("pictureCard").With<MenuPuzzleController>();
    card->bg = skin::Sheet(card).Stretch();

    const auto active = skin::Group(card).Stretch();
    JigsawPicture(active, *card, kPhotoSize.x).AtTop(244);
    card->descLabel = skin::Text(active, {}, skin::Ink(50), {650, 70}).AtBottom(146).Named("descLabel");
    card->jigsawProgress = skin::Bar(active).AtBottom(72).Named("jigsawProgress");
    card->jigsawProgress->minAnimationSpeed = 0.4f;
    card->activeContainer = active;

    BuildComingSoon(card, *card);
    return card;
}

skin::ButtonPiece PlayButton(Node& parent)
{
    return skin::Button(parent, {}, skin::Green, {kButtonWidth, 192}).At(0, -426).Named("adventureBtn");
}

skin::ButtonPiece SecondButton(Node& parent, std::string text, const skin::Hue& hue)
{
    return skin::Button(parent, std::move(text), hue, {kButtonWidth, 172}).At(0, -656);
}

} // namespace zelkor
