/*
 * Builds the parts that the main and adventure menus share: the top bar, the picture card and the
 * two large buttons. MenuRow turns a height into an anchor, PlayPlace builds on it, and both
 * buttons hang from PlayPlace, so they move as one in a taller window. The card holds two states,
 * a jigsaw in progress and a "coming soon" view, and hands their labels and containers to its
 * MenuPuzzleController. The top bar adds a garland that shows only while the wallet is hidden.
 */
#include "templates/menu/MenuParts.h"

#include "engine/scene/Scene.h"
#include "meta/menu/MenuPanel.h"
#include "meta/menu/MenuPuzzleController.h"
#include "meta/profile/ProfileButton.h"
#include "templates/profile/ProfileTemplates.h"
#include "templates/puzzles/PuzzlePictures.h"
#include "templates/wallet/WalletTemplate.h"

namespace zelkor {

namespace {

constexpr float kButtonWidth = 700;
// Leaves (700 - 648) / 2 = 26 units at each side of the card. Centred 244 below the card's top,
// the picture starts 244 - 216 = 28 units down, so the margins nearly match.
constexpr Vec2 kPhotoSize{648, 432};

// The card's other state, hidden at first. Its sky has the size and place of the jigsaw picture,
// so the card keeps its shape when the states change.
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

/// Shows one node for as long as another is hidden.
class StandIn : public Component {
public:
    StandIn(const Node* absentee, Node* substitute) : absentee(absentee), substitute(substitute) {}

private:
    // Compares anew on each frame, so nobody has to report that the wallet came or went.
    void OnFrame() override { substitute->SetActive(!absentee->IsActive()); }

    const Node* absentee;
    Node* substitute;
};

/// Gems that hang from the top of the window until the player has a wallet to show there.
void BuildGarland(Node& root, const Node& wallet)
{
    struct Pendant {
        const char* gem;
        float x;
        float down;
    };
    constexpr Pendant kPendants[] = {{"Red", -440, 118}, {"Yellow", -296, 78}, {"Blue", -152, 132},
                                     {"Green", -4, 84},  {"Orange", 144, 126}, {"Purple", 288, 80}};

    const auto holder = skin::Group(root).AtTop(0);
    const auto garland = skin::Group(holder).Named("garland").Hidden();
    float bob = 10;
    for (const Pendant& pendant : kPendants) {
        const auto hanger = skin::Group(garland).At(pendant.x, -pendant.down);
        // The string starts at the gem's middle and runs 400 units up. The lowest gem hangs 132
        // down, so each string passes the top of the window.
        skin::Box(hanger, skin::kMist.WithAlpha(0.55f), {4, 400}, 0).Pivoted(0.5f, 0);
        skin::Picture(hanger, std::string("UI/Level/Gems/") + pendant.gem, 100);
        // The sign flips before each use, giving -10, 10, -10 and so on, so neighbours bob in
        // opposite directions.
        skin::Hover(hanger, bob = -bob);
    }
    // Sits on the holder, which stays active: on the garland itself it would get no frames once
    // that was hidden, and could not show it again.
    holder.With<StandIn>(&wallet, &garland.GetNode());
}

} // namespace

skin::Piece<Node> MenuRow(Node& root, float y)
{
    const auto row = skin::Group(root);
    // The offset is a share of the height, not a fixed distance: in a window a tenth taller than
    // the design, 610 becomes 671.
    row->SetAnchor({0.5f, 0.5f + y / Scene::kDesignSize.y}).SetPosition({0, 0});
    return row;
}

skin::Piece<Node> PlayPlace(Node& root)
{
    // The two buttons keep together, around the gap between them.
    return skin::Group(MenuRow(root, -540)).At(0, 114);
}

void BuildMenuTopBar(Node& root, MenuPanel& panel)
{
    constexpr float kDown = 100;
    panel.profileBtn = ProfileMenuButton(root).AtTopLeft(100, kDown);

    // The garland's StandIn keeps the address of the wallet's node, so the wallet is built first
    // and must last as long as the garland.
    BuildGarland(root, Wallet(root).AtTop(kDown));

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
    return skin::Button(PlayPlace(parent), {}, skin::Green, {kButtonWidth, 192}).Named("adventureBtn");
}

skin::ButtonPiece SecondButton(Node& parent, std::string text, const skin::Hue& hue)
{
    // Measured from the row in PlayPlace, the play button ends at 114 - 96 = 18 and this one
    // starts at 114 - 230 + 86 = -30, a gap of 48 units.
    return skin::Button(PlayPlace(parent), std::move(text), hue, {kButtonWidth, 172}).At(0, -230);
}

} // namespace zelkor
