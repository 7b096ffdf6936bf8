/*
 * Builds the row of booster buttons and returns it with its LevelBoosters component attached.
 * BoostersBar makes the row and calls BuildButton for each booster type, which stacks halo, plate
 * and icon and then calls BuildSigns and BuildTip. Each step stores the nodes it makes in the
 * fields of the button's component, so the component has to be on the node first. The halo, count,
 * price and lock start hidden, and the labels start empty.
 */
#include "templates/level/BoosterTemplates.h"

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Canvas.h"
#include "level/boosters/LevelBoosters.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr Vec2 kButtonSize{140, 138};
// Centre to centre. A button is 140 wide, so 58 units stay free between two, and the outer edges
// lie at 198 + 70 = 268, inside the bar's half width of 280.
constexpr float kButtonPitch = 198;
/// Above the tray and its pieces.
constexpr int kTipOrder = 14;

void BuildTip(BoosterButton& button)
{
    const auto tip = skin::Group(button.GetNode()).AtTop(-36).Named("tip");
    tip.With<Canvas>(kTipOrder);
    // The pivot is on the bubble's lower edge, so it grows upward from the tip's point and does
    // not cover the button.
    const auto bubble = skin::Bubble(tip, {620, 180}).Pivoted(0.5f, 0);
    button.tip = tip;
    button.tipLabel = skin::Text(bubble, {}, skin::Prose(38), {560, 146}).At(0, 6).Named("tipLabel");
}

void BuildSigns(BoosterButton& button)
{
    Node& node = button.GetNode();
    const auto badge = skin::Badge(node).AtTopRight(8, 8).Named("countContainer").Hidden();
    button.countContainer = badge;
    button.countLabel = badge.label.Named("countLabel");

    const auto price = skin::Pill(node, skin::kCream, {156, 50}).AtBottom(4).Named("priceContainer").Hidden();
    skin::ItemIcon(price, "bucks", 58).AtLeft(26, 1);
    button.priceContainer = price;
    button.priceLabel = skin::Text(price, {}, skin::Ink(36), {96, 48}).At(26, 0).Named("priceLabel");

    const auto lock = skin::Group(node).Stretch().Named("lockContainer").Hidden();
    skin::Icon(lock, "Lock", 68).AtTopRight(12, 12);
    button.lockContainer = lock;
    button.levelLabel = skin::Tag(lock, {}, skin::Light(34), skin::kNight, 190).AtBottom(4).label.Named("levelLabel");
}

template <class Booster>
Booster* BuildButton(Node& bar, std::string name, float x)
{
    // The component is added before the rest because the icon below asks it for its item name.
    const auto button = skin::Group(bar, kButtonSize).At(x, 6).Named(std::move(name)).Tappable<Booster>();
    const auto halo = skin::Group(button).Named("activated").Hidden();
    skin::Glow(halo, 290, skin::Yellow.base.WithAlpha(0.8f));
    // Made before the plate, so it lies behind it. At 156 by 154 it shows as a rim 8 units wide
    // around the button.
    skin::Box(halo, skin::Yellow.light, kButtonSize + 16.0f, 48);
    skin::Breathe(halo);
    button->activated = halo;

    // The type of `button` depends on Booster, so the `template` keyword is needed for this call
    // to parse.
    skin::Plate(button, skin::Quiet, kButtonSize).template With<HitArea>();
    button->icon = skin::ItemIcon(button, button->GetItemName(), 100).At(0, 8);
    BuildSigns(*button);
    BuildTip(*button);
    return button;
}

} // namespace

skin::Piece<LevelBoosters> BoostersBar(Node& parent)
{
    const auto bar = skin::Group(parent, {560, 170}).Named("boosters").With<LevelBoosters>();
    bar->raycaster = bar.With<AlphaGroup>();
    bar->lightning = BuildButton<BoosterLightning>(bar, "lightning", -kButtonPitch);
    bar->rotateBlocks = BuildButton<BoosterRotateBlocks>(bar, "rotateBlocks", 0);
    bar->extraBlock = BuildButton<BoosterExtraBlock>(bar, "extraBlock", kButtonPitch);
    return bar;
}

} // namespace zelkor
