/*
 * Builds the window that offers to go on after a loss, and registers it at load. One window holds
 * the parts for several cases: lives to spend, a countdown without lives, an advert, and two
 * offers to buy. The builders add these parts to the body one after another, and a layout on the
 * body stacks them and sets its height. Pointers to the parts go into the panel, which can then
 * show and hide them.
 */
#include "level/revive/ReviveTestPanel.h"

#include "meta/bank/BundleTiles.h"
#include "templates/bank/BundleParts.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr float kWidth = 920;
constexpr float kTextWidth = 800;
constexpr Vec2 kButtonSize{660, 160};
constexpr Vec2 kTileSize{830, 240};

void BuildLifes(Node& body, ReviveTestPanel& panel)
{
    const auto column = skin::Column(body, 16).Named("hasLifesContainer");
    const auto stage = skin::Group(column, {400, 360});
    skin::Rays(stage, 520, skin::Yellow.base);
    const auto heart = skin::ItemIcon(stage, "lifes", 340).Named("staticHeart");
    skin::Breathe(heart);
    panel.hasLifesContainer = column;
    panel.staticHeart = heart;
    // The counter is a child of the heart, so it swells along with it.
    panel.lifesCounter =
        skin::Text(heart, {}, skin::Outlined(skin::Red, 130), {230, 170}).At(0, 6).Named("lifesCounter");

    skin::Text(column, "#revive_has_lifes", skin::Prose(44), {kTextWidth, 120});
    const auto spend =
        skin::Button(column, "#revive_spend", skin::Green, kButtonSize).WithIcon(skin::ItemPath("lifes"));
    panel.reviveBtn = spend.Named("reviveBtn");
}

void BuildCountdown(Node& body, ReviveTestPanel& panel)
{
    const auto column = skin::Column(body, 16).Named("noLifesContainer");
    const auto stage = skin::Group(column, {400, 400});
    panel.noLifesContainer = column;

    // This disc and the heart below both start hidden, so at first the column shows its text under
    // an empty stage.
    const auto progress = skin::Disc(stage, skin::kNight, 404).Named("progressContainer").Hidden();
    skin::Disc(progress, skin::Quiet.base, 300);
    panel.progressContainer = progress;
    // The panel wants the image itself, hence the address of what SetFill returns.
    panel.bar = &skin::Picture(progress, "UI/Revive/Ring").Named("bar")->SetFill(Fill::Anticlockwise);

    const auto heart = skin::Group(stage).At(0, -8).Named("heart").Hidden();
    panel.heart = heart;
    // Pale, so that the seconds on it are not taken for lives.
    panel.heartPulse = skin::Picture(heart, "UI/Revive/EmptyHeart");
    // The digits hang on the group beside the pale picture, not on the picture, so scaling
    // heartPulse alone leaves them still.
    panel.countdown = skin::Text(heart, {}, skin::Ink(116), {190, 150}).At(0, 6).Named("countdown");
    skin::Text(column, "#revive_no_lifes", skin::Prose(44), {kTextWidth, 70});
}

template <class Tile>
Tile* BuildTile(Node& offers, std::string name, std::string packName)
{
    // Makes what both offers share: a named well with the tile component on it, the pack's name
    // and a buy button. The caller adds the contents on the left, since these differ by tile type.
    const auto tile = skin::Inset(offers, kTileSize).Named(std::move(name)).With<Tile>();
    tile->packName = std::move(packName);

    const auto buy = skin::Button(tile, {}, skin::Green, {250, 130}).AtRight(160).Named("buyBtn");
    tile->buyBtn = buy;
    // The button is made without a caption, and its label doubles as the price.
    tile->priceLabel = buy.label;
    return tile;
}

void BuildOffers(Node& body, ReviveTestPanel& panel)
{
    const auto offers = skin::Column(body).Named("offerContainer").Hidden();
    panel.offerContainer = offers;
    panel.buyLifesOffer1 = BuildTile<MultiItemBundle>(offers, "buyLifesOffer1", "reviveBundle");
    panel.buyLifesOffer2 = BuildTile<SmallBundleItem>(offers, "buyLifesOffer2", "buyLifes");

    // Contents move 135 units left of the centre to keep clear of the buy button on the right.
    panel.buyLifesOffer1->items = skin::BundleItems(panel.buyLifesOffer1->GetNode(), 120).At(-135, 0);
    const auto lifes = skin::Row(panel.buyLifesOffer2->GetNode()).At(-135, 0);
    skin::ItemIcon(lifes, "lifes", 160);
    panel.buyLifesOffer2->label = skin::Text(lifes, {}, skin::Ink(96), {260, 130}).Snug();
}

/// The window is as high as what it shows.
void BuildReviveTestPanel(Node& root)
{
    auto& panel = root.Add<ReviveTestPanel>();
    // The height of 0 is a placeholder that the fitter below replaces.
    const auto window = skin::Window(root, "#revive_header", {kWidth, 0});
    // The ribbon and the close button are children of the body too. Without this the layout would
    // stack them as rows instead of leaving them on the window's edge.
    window.ribbon.With<IgnoreLayout>();
    window.closeBtn.With<IgnoreLayout>();
    // The top padding keeps the first row clear of the ribbon. Padding makes 170 units, and the
    // rest comes from the rows and the 26 units between them.
    window.body.With<LineLayout>(LineLayout::Direction::Column, 26.0f)->padding = {.top = 108, .bottom = 62};
    window.body.With<SizeFitter>(SizeFitter::Fit::Height);
    panel.header = window.ribbon;
    panel.cancelBtn = window.closeBtn.Named("cancelBtn");

    // The order of the calls from here on is the order of the rows, from top to bottom.
    panel.goalLabel = skin::Text(window.body, {}, skin::Ink(50), {kTextWidth, 70}).Named("goalLabel");
    BuildLifes(window.body, panel);
    BuildCountdown(window.body, panel);
    panel.adsBtn = skin::Button(window.body, "#revive_ad", skin::Orange, kButtonSize).WithVideo().Named("adsBtn");
    BuildOffers(window.body, panel);
    panel.cancelBtn2 = skin::Link(window.body, "#revive_give_up").Named("cancelBtn2");
}

const TemplateEntry entry{"UI/Revive/ReviveTestPanel", BuildReviveTestPanel};

} // namespace
} // namespace zelkor
