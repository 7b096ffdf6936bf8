/*
 * Builds the adventure menu together with what flies across it when a level has been won. The
 * jigsaw piece and the copy of the finished picture are built once with the screen, while keys,
 * stars and the landing effect are handed to the panel as templates. BuildAdventureMenuPanel
 * depends on its order: the side buttons must exist before they are looked up, and the picture
 * card before its picture is copied.
 */
#include "meta/menu/AdventureMenuPanel.h"

#include "meta/avatars/AvatarsMenuBtn.h"
#include "meta/menu/MenuPuzzleController.h"
#include "meta/starfall/StarfallMenuBtn.h"
#include "templates/menu/MenuParts.h"
#include "templates/puzzles/PuzzlePictures.h"
#include "ui/flights/FlyingItem.h"
#include "ui/motion/EffectController.h"

namespace zelkor {
namespace {

/// Between the card and the play button: where all that was won sets off.
constexpr float kLaunchY = -310;

// Gives `node` an icon that sets off from the launch point, and returns its component so that the
// caller can adjust the flight. Trail, shadow and icon are added in that order, which draws the
// icon over the other two.
FlyingItem& Flyer(Node& node, std::string_view icon, float side)
{
    const auto flyer = skin::Place(node).At(0, kLaunchY).With<FlyingItem>();
    const auto trail = skin::Sparkles(flyer, {60, 60});
    trail->settings.staysBehind = true;
    trail->settings.rate = 30;
    trail->settings.duration = 1;
    trail->settings.lifetime = {0.3f, 0.6f};
    // The same icon in black, at zero opacity to begin with, so no shadow shows before the flight.
    flyer->shadow = skin::Icon(flyer, icon, side).Tinted(kBlack).Faded(0);
    flyer->item = skin::Icon(flyer, icon, side);
    flyer->shadowDistance = {30, -50};
    flyer->duration = 0.75f;
    flyer->easing = Ease::InOutSine;
    flyer->finishScale = 0.7f;
    flyer->punchScaleK = 1.4f;
    return *flyer;
}

void BuildKey(Node& root)
{
    Flyer(root, "Key", 140);
}

void BuildStar(Node& root)
{
    // Apart from its icon, this flag is all that sets a star apart from a key.
    Flyer(root, "Star", 140).rotation = true;
}

void BuildLanding(Node& root)
{
    root.Add<EffectController>();
    const auto flash = skin::Glow(root, 420, kWhite);
    // The white glow fades out within half a second, while the sparks and shards run on their own.
    Tween::Fade(*flash, 0, 0.5f);
    skin::SparkBurst(root);
    skin::Shards(root, skin::Quiet);
}

void BuildTitle(Node& root)
{
    const auto title = MenuRow(root, 610);
    skin::Glow(title, 760, skin::Purple.light.WithAlpha(0.3f));
    skin::Hover(skin::Icon(title, "Jigsaw", 150).At(-370, 50).Rotated(16), 12);
    skin::Hover(skin::Icon(title, "Jigsaw", 124).At(380, -56).Rotated(-20), -12);
    skin::Ribbon(title, "#menu_adventure", skin::Purple, 620).Scaled(1.15f);
    skin::Sparkles(title, {860, 220});
}

// Builds two states for the same place: the play button, or a note that no levels are left, which
// starts hidden. Each has a home button of its own, since hiding a state hides everything in it.
void BuildPlayArea(Node& root, AdventureMenuPanel& panel)
{
    const auto active = skin::Group(root).Stretch().Named("activeState");
    const auto play = PlayButton(active);
    skin::Breathe(play.face);
    panel.activeState = active;
    panel.adventureBtn = play;
    panel.levelLabel = play.label.Named("levelLabel");
    panel.homeBtn = SecondButton(active, "#menu_home", skin::Quiet).WithGlyph("Home").Named("homeBtn");

    const auto finished = skin::Group(root).Stretch().Named("noLevelsState").Hidden();
    const auto note = skin::NightInset(PlayPlace(finished), {700, 192});
    skin::Icon(note, "Trophy", 140).AtLeft(100);
    skin::Text(note, "#menu_no_levels", skin::Light(48), {470, 160}).At(80, 0);
    panel.noLevelsState = finished;
    panel.homeBtn2 = SecondButton(finished, "#menu_home", skin::Green).WithGlyph("Home").Named("homeBtn2");
}

// Lays a second copy of the card's picture over the first, free of the card, so that it can fly
// off alone. Reads `panel.puzzle`, which must be set by then.
void BuildFlyingPicture(Node& root, AdventureMenuPanel& panel)
{
    const Node& picture = panel.puzzle->image->GetNode();
    panel.completedPuzzle = skin::Group(root).Named("completedPuzzle");
    const auto photo = skin::Photo(*panel.completedPuzzle, picture.Size());
    // The copy hangs from the root and the original from the card, so only world positions can be
    // matched. The place is read once, here, and does not follow the card later.
    photo.GetNode().SetWorldPosition(picture.WorldPosition());
    PuzzleFrame(photo, false);
    panel.flyingPuzzleImage = photo;
    panel.flyingPuzzle = photo.With<FlyingItem>();
    panel.flyingPuzzle->duration = 0.8f;
    panel.flyingPuzzle->easing = Ease::InOutSine;
    // A picture 600 units wide would end its flight at 72.
    panel.flyingPuzzle->finishScale = 0.12f;
}

void BuildAdventureMenuPanel(Node& root)
{
    auto& panel = root.Add<AdventureMenuPanel>();
    skin::Backdrop(root);
    BuildTitle(root);
    panel.puzzle = BuildPictureCard(root);
    BuildPlayArea(root, panel);
    BuildMenuButtons(root);
    // Finds the button that BuildMenuButtons has just put below the root; any earlier there would
    // be nothing to find.
    panel.avatarsBtn = root.FindBelow<AvatarsMenuBtn>();

    // The result is used at once, so StarfallMenuButton has to stay among the buttons that
    // BuildMenuButtons adds.
    panel.starfallBtn = root.FindBelow<StarfallMenuBtn>();
    // The stars of a level that outlasted the event still fly here.
    panel.starfallBtn->onlyActivePhase = false;
    BuildMenuTopBar(root, panel);
    skin::BannerStrip(root);

    // Built once and hidden, on a node of its own, so that showing it leaves the rest of the
    // screen alone.
    panel.jigsaw = &Flyer(skin::Group(root).Named("jigsaw").Hidden(), "Jigsaw", 190);
    panel.jigsawPlacedEffect = {"landing", BuildLanding};
    panel.keyTemplate = {"key", BuildKey};
    panel.starTemplate = {"star", BuildStar};
    BuildFlyingPicture(root, panel);
    // Fills the screen and comes last, which puts it above everything built before it.
    panel.blockTaps = skin::Group(root).Stretch().Named("blockTaps").With<TapHandler>();
}

const TemplateEntry entry{"UI/Adventure/AdventureMenuPanel", BuildAdventureMenuPanel};

} // namespace
} // namespace zelkor
