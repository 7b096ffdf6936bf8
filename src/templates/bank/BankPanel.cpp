/*
 * Builds the bank screen: a page with a strip of the player's holdings on top and a scrolling list
 * of packs beneath. AddTile makes the common slot, card and buy button, and names the slot after
 * its pack; the other Add functions dress the card and wire the labels of its component. At run
 * time two small components react to events: StoredCount redraws a holding when the profile's
 * items change, and PurchaseCheer uses a pack's name to find its slot and sets off sparks at its
 * button.
 */
#include "meta/bank/BankPanel.h"

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "core/utils/StringUtils.h"
#include "engine/motion/Tween.h"
#include "meta/bank/BundleTiles.h"
#include "meta/bank/PackManager.h"
#include "meta/piggy/PiggyBundle.h"
#include "templates/bank/BundleParts.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {
namespace {

constexpr float kTileWidth = 980;
/// Clear room above each card, which also keeps it off the header when the list is scrolled to it.
constexpr float kTileGap = 26;

/// Shows how many of an item the player has, and swells when that changes.
class StoredCount : public Component {
public:
    // The label is held by plain pointer, so it must live as long as this component; here it is a
    // part of the counter that the component sits on.
    StoredCount(std::string item, Label* label) : item(std::move(item)), label(label) {}

private:
    // Rendering first gives `count` its starting value, so the first change is compared with what
    // is on screen and not with zero.
    void OnCreate() override
    {
        Render();
        Profile::items.onChanged.Add(this, &StoredCount::WhenChanged);
    }

    void Render()
    {
        count = Profile::items.GetCount(item);
        label->SetText(StringUtils::ToDelimiterString(count));
    }

    // The signal does not say which item changed, so a counter is also called for other items.
    // Comparing with the last count shown keeps it still then: when bucks go from 50 to 80, the
    // lifes counter finds its own number unchanged and returns.
    void WhenChanged()
    {
        if (count == Profile::items.GetCount(item))
            return;
        Render();
        // The node jumps to 1.25 and eases back to 1; OutBack carries it a little below 1 before
        // it settles. A further change starts again from 1.25.
        Tween::Scale(GetNode().SetScale(1.25f), Vec2(1), 0.4f).SetEase(Ease::OutBack);
    }

    std::string item;
    Label* label;
    int count = 0;
};

/// Cheers a pack that was taken, at its button. It is no part of the tile, which may hide in that very moment.
class PurchaseCheer : public Component {
public:
    // Both pointers are filled by BuildBankPanel just after it adds the component, and must be set
    // before a purchase is reported.
    Node* tiles = nullptr;
    ParticleEffect* sparks = nullptr;

private:
    void OnCreate() override { PackManager::onPurchaseSuccess.Add(this, &PurchaseCheer::WhenTaken); }

    void WhenTaken(const std::string& packName)
    {
        // Works because AddTile names the slot with the pack's name. A pack that has no tile in
        // this list gets no cheer.
        const Node* tile = tiles->FindChild(packName);
        if (!tile)
            return;
        // The burst hangs from the panel's root and not from the tile, so the button's place is
        // passed in world coordinates. It starts out hidden and has to be made active before it
        // can play.
        sparks->GetNode().SetWorldPosition(tile->Get<BundleItem>().buyBtn->GetNode().WorldPosition()).SetActive(true);
        sparks->Play();
        Application::snd().giveItem.PlayEffect();
    }
};

// What AddTile hands back for further dressing. `bundle` refers to the component on the slot, so a
// Tile is good only while that node lives.
template <class T>
struct Tile {
    T& bundle;
    skin::Piece<Image> card;
    skin::ButtonPiece button;
};

// T needs the fields packName, buyBtn and priceLabel, and must be reachable as a BundleItem, which
// is how PurchaseCheer gets its button. A height of 420 gives a slot of 446, whose top 26 units
// stay empty above the card.
template <class T>
Tile<T> AddTile(Node& list, const std::string& packName, float height)
{
    const auto slot = skin::Group(list, {kTileWidth, height + kTileGap}).Pivoted(0.5f, 1).Named(packName);
    const auto card = skin::Sheet(slot).Stretch({.top = kTileGap});
    const auto button = skin::Button(card, "#bank_buy_btn", skin::Green, {280, 124}).Named("buyBtn");
    // The component goes on the named slot and not on the card inside it, so that whoever finds
    // the node by pack name finds the component there too.
    T& bundle = *slot.With<T>();
    bundle.packName = packName;
    bundle.buyBtn = button.AtBottomRight(172, 104);
    bundle.priceLabel = button.label;
    return {bundle, card, button};
}

/// The coloured square at a card's left, on which its picture stands.
skin::Piece<Image> Showcase(Node& card, const skin::Hue& hue, Vec2 size)
{
    // Offsets run to the plate's middle: a width of 290 gives 145 + 24 = 169, which leaves 24
    // units free at the card's left edge.
    const auto plate = skin::Plate(card, hue, size).AtLeft(size.x / 2 + 24, 8);
    // The shorter side sets the size of the rays; a plate of 290 by 356 gets rays of 290.
    skin::Rays(plate, std::min(size.x, size.y), kWhite.WithAlpha(0.45f));
    return plate;
}

void AddBundle(Node& list, const std::string& packName, const skin::Hue& hue, const std::string& picture)
{
    const auto tile = AddTile<MultiItemBundle>(list, packName, 420);
    const auto plate = Showcase(tile.card, hue, {290, 356});
    skin::Picture(plate, picture, 260).At(0, 10);
    skin::Sparkles(plate, {220, 260});
    const auto inset = skin::Inset(tile.card, {622, 196}).AtTopRight(337, 124);
    tile.bundle.items = skin::BundleItems(inset, 96, 20).At(0, -2);
    // The pack's name also forms the key of its title, so "bundle1" needs a text under
    // "#bank_bundle1".
    skin::Text(tile.card, "#bank_" + packName, skin::Ink(46), {310, 124}).AlignLeft().AtBottomLeft(340, 108);
    tile.bundle.timer = skin::TimerPill(plate, 250).AtBottom(34, 8);
}

// The returned tile lets a caller add to the free lower part of the card, as AddPromoTile does;
// plain use ignores it.
template <class T>
Tile<T> AddNoAdsTile(Node& list, const std::string& packName, const skin::Hue& hue)
{
    const auto tile = AddTile<T>(list, packName, 330);
    skin::Icon(Showcase(tile.card, hue, {290, 266}), "NoAds", 190).At(0, 10);
    skin::Text(tile.card, "#bank_no_ads", skin::Ink(54), {600, 70}).AlignLeft().AtTopLeft(340, 56);
    skin::Text(tile.card, "#bank_no_ads_text", skin::Prose(34, skin::kFaintInk), {610, 50})
        .AlignLeft()
        .AtTopLeft(340, 116);
    return tile;
}

void AddPromoTile(Node& list)
{
    const auto tile = AddNoAdsTile<RemoveAdsPromoBundle>(list, "removeAdsPromo", skin::Orange);
    skin::Glyph(tile.card, "Plus", 52).Tinted(skin::kInk).AtBottomLeft(364, 106);
    skin::ItemIcon(tile.card, "lifes", 110).AtBottomLeft(456, 106);
    tile.bundle.lifesLabel = skin::Text(tile.card, {}, skin::Ink(60), {130, 80}).AlignLeft().AtBottomLeft(522, 108);
    tile.bundle.timer = skin::TimerPill(tile.card, 250).AtBottomLeft(177, 68);
}

/// Returns the node that its picture goes on.
Node& AddSmallTile(Node& list, const std::string& packName, const skin::Hue& hue, std::string_view item)
{
    const auto tile = AddTile<SmallBundleItem>(list, packName, 226);
    // Moves the button from the corner where AddTile put it to the middle of the right side, as
    // this card is only 226 high.
    tile.button.AtRight(172, 8);
    skin::ItemIcon(tile.card, item, 84).AtLeft(378, 8);
    tile.bundle.label = skin::Text(tile.card, {}, skin::Ink(60), {230, 84}).AlignLeft().AtLeft(432, 8);
    return Showcase(tile.card, hue, {290, 162});
}

void AddPiggyTile(Node& list)
{
    const auto tile = AddTile<PiggyBundle>(list, "piggy", 330);
    skin::Icon(Showcase(tile.card, skin::Teal, {290, 266}), "Piggy", 220).At(0, 14);
    skin::Text(tile.card, "#piggy_title", skin::Ink(54), {600, 70}).AlignLeft().AtTopLeft(340, 56);
    skin::Text(tile.card, "#piggy_bank_text", skin::Prose(34, skin::kFaintInk), {610, 50})
        .AlignLeft()
        .AtTopLeft(340, 116);
    skin::ItemIcon(tile.card, "bucks", 84).AtBottomLeft(378, 106);
    tile.bundle.bucksLabel = skin::Text(tile.card, {}, skin::Ink(60), {230, 84}).AlignLeft().AtBottomLeft(432, 108);
}

// The order of the calls is the order of the tiles in the list. The names given here serve as pack
// name, node name and, for the bundles, part of a text key, so changing one touches all of these.
void AddTiles(Node& list)
{
    AddBundle(list, "starterBundle", skin::Purple, skin::IconPath("Gift"));
    AddPromoTile(list);
    AddPiggyTile(list);
    AddNoAdsTile<RemoveAdsBundle>(list, "removeAds", skin::Blue);
    AddBundle(list, "bundle1", skin::Teal, "UI/Bank/Bucks4");
    AddBundle(list, "bundle2", skin::Purple, skin::IconPath("Chest"));
    AddBundle(list, "bundle3", skin::Orange, "UI/Bank/Treasure");
    // One number picks both the pack and its picture: size 3 gives the pack "bucks3" with the
    // picture "UI/Bank/Bucks3".
    for (int size = 1; size <= 6; ++size)
        skin::BucksHeap(AddSmallTile(list, fmt::format("bucks{}", size), skin::Purple, "bucks"), size, 220).At(0, 22);

    Node& lives = AddSmallTile(list, "buyLifes", skin::Teal, "lifes");
    skin::ItemIcon(lives, "lifes", 104).At(-70, 0).Rotated(16);
    skin::ItemIcon(lives, "lifes", 104).At(70, 0).Rotated(-16);
    // Added last so that the big icon lies over the inner edges of the two tilted ones.
    skin::ItemIcon(lives, "lifes", 150).At(0, 14);
}

/// What the player has, so that a pack is seen to arrive.
void AddHoldings(Node& band)
{
    const auto row = skin::Row(band, 38).At(14, 12);
    for (const std::string_view item : {"bucks", "lifes", "lightning", "rotator", "warehouse"}) {
        const auto counter = skin::Counter(row, item, {}, item == "bucks" ? 250 : 146).Named(std::string(item));
        // Insets run left, top, right, bottom. The 62 at the left keeps the number clear of the
        // icon: a counter 250 wide leaves 178 for digits, one of 146 leaves 74.
        counter.count.Stretch({62, 12, 10, 12});
        counter.icon.Sized(84);
        // The component sits on the counter itself, so icon and number swell together.
        counter.With<StoredCount>(std::string(item), counter.count);
    }
}

void BuildBankPanel(Node& root)
{
    constexpr float kHeaderHeight = 196;
    constexpr float kHoldingsHeight = 108;

    auto& panel = root.Add<BankPanel>();
    const auto page = skin::Page(root, "#bank_title");
    page.bannerStrip.Hidden();
    panel.closeBtn = page.backBtn.Named("closeBtn");
    panel.settingsBtn = skin::IconButton(page.header, "Gear").AtRight(100).Named("settingsBtn");

    // The body begins 196 below the top, under the header. The strip takes its first 108 units and
    // the list starts right after them, so the two heights must be used in both places.
    const auto holdings = skin::Group(page.body.Stretch({.top = kHeaderHeight})).AcrossTop(kHoldingsHeight);
    skin::Box(holdings, skin::kShade, {}, 0).Stretch(skin::kPastTheSides);
    AddHoldings(holdings.Named("holdings"));

    const auto scroll = skin::Scroll(page.body, 0, 0).Stretch({.top = kHoldingsHeight});
    scroll.content->padding.bottom = 2 * kTileGap;
    panel.scroll = scroll;
    panel.packsParent = scroll.content;
    AddTiles(scroll.content);

    auto& cheer = root.Add<PurchaseCheer>();
    cheer.tiles = scroll.content;
    // Added to the root after the page, so the sparks draw over the tiles; hidden until the first
    // purchase.
    cheer.sparks = skin::SparkBurst(root).Hidden();
}

// Being an object at namespace scope, it ties the path to its build function at start-up, without
// a call from anywhere in the panel's code.
const TemplateEntry entry{"UI/Bank/BankPanel", BuildBankPanel};

} // namespace
} // namespace zelkor
