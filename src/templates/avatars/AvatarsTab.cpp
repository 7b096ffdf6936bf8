/*
 * Builds the avatars tab as one scrolling column: an event promo card, a folding starter bundle,
 * and a template from which collections are made. BuildFolding lays out the shared shell of the
 * last two and wires its buttons, arrow and grid into the FoldingAvatars it is given; the callers
 * then fill the heading it returns. BuildCollection is only handed over as a template here, so its
 * nodes come into being when the list makes an item.
 */
#include "meta/avatars/AvatarPartsListItem.h"
#include "meta/avatars/album/AvatarEventPromo.h"
#include "meta/avatars/album/AvatarStarterBundle.h"
#include "meta/avatars/album/AvatarsTabBehaviour.h"
#include "meta/avatars/album/MainAvatar.h"
#include "templates/avatars/AvatarTemplates.h"
#include "templates/avatars/AvatarTiles.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr float kWidth = 860;
constexpr float kRadius = 40;

// The card is at once the background, the holder of the component and the button, so a tap
// anywhere on it counts as showBtn.
AvatarEventPromo* BuildPromo(Node& parent)
{
    const auto card = skin::Box(parent, kWhite, {kWidth, 260}, kRadius).Named("showBtn");
    const auto promo = card.With<AvatarEventPromo>();
    promo->bg = card;
    promo->showBtn = card.Tappable();
    // The cover is 24 units lower than the card, which leaves 12 above and below; with its middle
    // at 212 and a width of 400, 12 remain at the left too.
    promo->cover = skin::Photo(card, {400, 236}, kRadius - 10).AtLeft(212);
    skin::Tag(card, "#avatars_event_on", skin::Ink(34), skin::Yellow.base).AtTop(48, 206);
    promo->header = skin::Text(card, {}, skin::Title(46), {410, 96}).At(206, 2);
    promo->timer = skin::TimerPill(card, 270).AtBottom(50, 180);
    skin::Glyph(card, "Next", 56).AtBottomRight(54, 50);
    return promo;
}

struct BlockParts {
    skin::Piece<Image> background;
    skin::Piece<Node> heading;
};

/// Makes `root` a column of a heading and the avatars, on a background that grows with it.
BlockParts BuildFolding(Node& root, FoldingAvatars& block, float headingHeight)
{
    root.Add<LineLayout>(LineLayout::Direction::Column);
    root.Add<SizeFitter>();
    const auto background = skin::Box(root, skin::Quiet.base, {}, kRadius);
    // Without IgnoreLayout the column would give the background a place of its own above the
    // heading. Added first, it lies behind what follows.
    background.With<IgnoreLayout>().Stretch();

    const auto heading = skin::Group(root, {kWidth, headingHeight}).Named("openBtn");
    skin::Pill(heading, kWhite.WithAlpha(0.18f), {kWidth - 100, 10}).AtTop(11);
    block.openBtn = heading.With<TapHandler>();
    const auto toggle = skin::Group(heading, {120, 120}).AtRight(70).Named("toggleBtn").Tappable();
    block.toggleBtn = toggle;
    block.arrow = skin::Glyph(skin::Disc(toggle, skin::kShade, 80), "Down", 52);

    const auto grid = AvatarGrid(root, 198, 12);
    grid->padding.bottom = 18;
    block.avatarsContainer = grid;
    // AvatarGrid must already have put an AvatarPartsList on the grid's node, as it is fetched
    // here and not added.
    block.list = &grid.GetNode().Get<AvatarPartsList>();
    return {background, heading};
}

AvatarStarterBundle* BuildStarterBundle(Node& parent)
{
    const auto bundle = skin::Group(parent).Named("starterBundle").With<AvatarStarterBundle>();
    const auto parts = BuildFolding(bundle, *bundle, 120);
    skin::Text(parts.heading, "#avatars_starter", skin::Title(48), {680, 90}).AlignLeft().AtLeft(36);
    return bundle;
}

MainAvatar* BuildMainAvatar(Node& heading)
{
    constexpr float kSide = 190;
    const auto main = skin::Group(heading, {kSide, kSide}).AtLeft(130, -4).Named("mainAvatar").Tappable<MainAvatar>();
    // An empty group at the middle of the 190-unit square, so that the frame, crown and lock are
    // placed from the avatar's centre.
    const auto frame = skin::Group(main).AtTop(kSide / 2);
    main->avatar = FramedAvatar(frame, kSide);
    Crown(frame, kSide * 0.9f);
    main->hideWhenCollected = {skin::Icon(frame, "Lock", 72).At(76, -70)};
    // The button and the sign share one spot, so they overlap if both are active.
    main->selectBtn = SelectSign(main, kSide).AtBottom(28);
    main->selected = SelectedSign(main, kSide).AtBottom(28);
    return main;
}

void BuildCollection(Node& root)
{
    // The component comes before the layout because BuildFolding writes straight into its fields.
    auto& item = root.Add<AvatarCollectionItem>();
    const auto parts = BuildFolding(root, item, 290);
    item.background = parts.background;
    item.mainAvatar = BuildMainAvatar(parts.heading);
    item.header = skin::Text(parts.heading, {}, skin::Title(50), {470, 130}).AlignLeft().AtLeft(258, 42);
    item.progressBar = skin::Bar(parts.heading, {460, 60}).AtLeft(486, -56).Named("progressBar");
}

} // namespace

skin::Piece<AvatarsTabBehaviour> BuildAvatarsTab(Node& parent)
{
    const auto scroll = skin::Scroll(parent, 18, 8).Named("avatars");
    const auto tab = scroll.With<AvatarsTabBehaviour>();
    tab->promo = BuildPromo(scroll.content);
    tab->starterBundle = BuildStarterBundle(scroll.content);
    // The list component sits on the same content node that already holds the promo and the
    // bundle.
    tab->list = scroll.content.With<AvatarCollectionList>();
    tab->list->itemTemplate = {"collection", BuildCollection};
    return tab;
}

} // namespace zelkor
