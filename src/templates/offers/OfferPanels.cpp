/*
 * Builds the four offer windows, which differ in colour, height and goods. Each builder adds its
 * panel to the root and passes it to BuildOffer, which makes the frame, stores the common buttons
 * and returns the body to fill. Spotlight then lights a place for the goods, and the remaining
 * texts, perks and timers are set by their distance from the body's top or bottom. Within a stage,
 * what is added later is drawn on top.
 */
#include "meta/offers/OfferPanels.h"

#include "templates/bank/BundleParts.h"

namespace zelkor {
namespace {

constexpr float kWidth = 920;

/// The window with its title and its two buttons. Returns the body.
Node& BuildOffer(OfferPanel& panel, std::string title, float height, const skin::Hue& hue)
{
    const auto window = skin::Window(panel.GetNode(), std::move(title), {kWidth, height}, hue);
    // Has no text yet; the label is handed to the panel for the price.
    const auto buyBtn = skin::Button(window.body, {}).AtBottom(140).Named("buyBtn");
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;
    panel.buyBtn = buyBtn;
    panel.priceLabel = buyBtn.label.Named("priceLabel");
    return window.body;
}

/// A lit spot for the goods, centred `down` units below the window's top.
Node& Spotlight(Node& body, float down)
{
    // The group is centred on the spot, so goods are placed around (0, 0), to the left with a
    // negative x. Rays, glow and sparkles come first and stay behind them.
    const auto stage = skin::Group(body).AtTop(down);
    skin::Rays(stage, 560, skin::Yellow.base.WithAlpha(0.8f));
    skin::Glow(stage, 460);
    skin::Sparkles(stage, {560, 340}, skin::Yellow.base);
    return stage;
}

void BuildNoAdsPerks(Node& body, float down)
{
    const auto perks = skin::Inset(body, {800, 290}).AtTop(down);
    // Three rows 86 apart lie at 86, 0 and -86, centred in the inset. They take up 258 of its 290
    // units; a fourth would need a taller inset and a higher start.
    float y = 86;
    for (const char* perk : {"#offer_no_banners", "#offer_no_breaks", "#offer_rewards_stay"}) {
        skin::Icon(perks, "Done", 62).AtLeft(70, y);
        skin::Text(perks, perk, skin::Prose(40), {650, 86}).AlignLeft().AtLeft(124, y);
        y -= 86;
    }
}

void BuildRemoveAdsPanel(Node& root)
{
    // No field beyond those of BuildOffer is needed here, so the panel is passed on without a
    // name.
    Node& body = BuildOffer(root.Add<RemoveAdsPanel>(), "#bank_no_ads", 1130, skin::Blue);
    skin::Breathe(skin::Icon(Spotlight(body, 330), "NoAds", 330));
    BuildNoAdsPerks(body, 710);
}

void BuildRemoveAdsPromoPanel(Node& root)
{
    auto& panel = root.Add<RemoveAdsPromoPanel>();
    Node& body = BuildOffer(panel, "#offer_promo_title", 1290, skin::Orange);
    skin::Text(body, "#offer_promo_text", skin::Prose(), {800, 60}).AtTop(146);

    Node& stage = Spotlight(body, 390);
    skin::Icon(stage, "NoAds", 280).At(-210, 0).Rotated(6);
    skin::Glyph(stage, "Plus", 96).Tinted(skin::kInk);
    const auto lives = skin::Picture(stage, "UI/Storage/BigIcons/lifes", 300).At(210, 0).Rotated(-6);
    // A child of the heart, so the number tilts and breathes along with it.
    panel.lifesLabel = skin::Text(lives, {}, skin::Outlined(skin::Red, 108), {200, 140}).At(0, 10).Named("lifesLabel");
    skin::Breathe(lives);

    BuildNoAdsPerks(body, 760);
    // Clears the buy button, whose middle is 140 above the bottom, by 162 units from centre to
    // centre.
    panel.timer = skin::TimerPill(body).AtBottom(302);
}

void BuildStarterBundlePanel(Node& root)
{
    auto& panel = root.Add<StarterBundlePanel>();
    Node& body = BuildOffer(panel, "#bank_starterBundle", 1230, skin::Purple);
    skin::Text(body, "#offer_starter_text", skin::Prose(), {800, 60}).AtTop(146);

    Node& stage = Spotlight(body, 380);
    skin::BucksHeap(stage, 3, 240).At(-200, -50);
    skin::ItemIcon(stage, "lightning", 150).At(236, 20).Rotated(-14);
    skin::ItemIcon(stage, "lifes", 140).At(180, -90).Rotated(-12);
    // Added last, so the gift covers the inner edges of the goods around it.
    skin::Breathe(skin::Icon(stage, "Gift", 330));

    // The panel keeps the container of the items, which starts out with no contents named here.
    panel.items = skin::BundleItems(skin::Inset(body, {840, 260}).AtTop(714), 128, 32);
    panel.timer = skin::TimerPill(body).AtBottom(302);
}

void BuildBuyLifesPanel(Node& root)
{
    auto& panel = root.Add<BuyLifesPanel>();
    Node& body = BuildOffer(panel, "#offer_lifes_title", 960, skin::Teal);

    Node& stage = Spotlight(body, 340);
    skin::Hover(skin::ItemIcon(stage, "lifes", 170).At(-230, -50).Rotated(18));
    skin::Hover(skin::ItemIcon(stage, "lifes", 170).At(230, -50).Rotated(-18));
    // Comes after the two small hearts, and so overlaps them: it reaches 190 units to each side,
    // while they begin at 230 - 85 = 145.
    const auto heart = skin::ItemIcon(stage, "lifes", 380);
    panel.countLabel = skin::Text(heart, {}, skin::Outlined(skin::Red, 150), {250, 190}).At(0, 12).Named("countLabel");
    skin::Breathe(heart);

    skin::Text(body, "#offer_lifes_text", skin::Prose(), {780, 120}).AtTop(630);
}

// The paths are the names under which the windows are asked for, so they must match those used
// elsewhere.
const TemplateEntry entries[] = {
    {"UI/Bank/RemoveAdsPanel", BuildRemoveAdsPanel},
    {"UI/Bank/RemoveAdsPromoPanel", BuildRemoveAdsPromoPanel},
    {"UI/Bank/StarterBundlePanel", BuildStarterBundlePanel},
    {"UI/Bank/BuyLifesPanel", BuildBuyLifesPanel},
};

} // namespace
} // namespace zelkor
