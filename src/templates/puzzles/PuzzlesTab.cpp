/*
 * Builds the puzzles tab, whose two pages, the categories and the archive, slide sideways under a
 * tab bar, with a full view that opens above them. Lists get templates instead of finished rows: a
 * category row holds a grid, which in turn builds its own pictures. Small tiles and the full view
 * use pictures of the same width, and the tiles are merely scaled down. The full view hangs on the
 * tab itself, outside the clipped pages.
 */
#include "templates/puzzles/PuzzlesTab.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/ClipArea.h"
#include "meta/puzzles/FullPuzzleView.h"
#include "templates/puzzles/PuzzlePictures.h"
#include "templates/skin/Skin.h"

namespace zelkor {

namespace {

constexpr float kRowWidth = 860;
constexpr float kHeaderHeight = 100;
constexpr float kRowRadius = 36;

/// A tile is the full view's picture scaled down, so that the one can grow into the other.
constexpr float kFullWidth = 960;
// The grids rely on the size that follows from this: 960 x 0.4 = 384 wide and 480 x 960 / 720 x
// 0.4 = 256 high.
constexpr float kTileScale = 0.4f;
constexpr Vec2 kTileSize = kPictureSize * (kFullWidth / kPictureSize.x * kTileScale);

void BuildCategoryPicture(Node& root)
{
    // The scale is set on the root, so whatever is built below it is measured in the units of the
    // full view.
    const auto item = skin::Place(root).Scaled(kTileScale).With<ProfilePuzzleItem>();
    JigsawPicture(root, *item, kFullWidth).Named("tile").With<HitArea>();
}

void BuildArchivePicture(Node& root)
{
    const auto item = skin::Place(root).Scaled(kTileScale).With<PuzzleArchiveItem>();
    const auto picture = PuzzlePicture(root, kFullWidth).Named("tile");
    picture.With<HitArea>();
    PuzzleFrame(picture, false);
    item->image = picture;
    // Hangs below the picture. Its lower edge is 84 + 65 = 149 down, about 60 after scaling, which
    // fits into the 84 that BuildArchive leaves under a row.
    item->label = skin::Text(picture, {}, skin::Ink(96), {kFullWidth, 130}).AtBottom(-84);
}

// The texts that the open and the locked header have in common. Each header copies them into its
// own fields of the row.
struct Caption {
    Label* index;
    LangText* name;
    LangText* levels;
};

Caption BuildCaption(Node& bar, Color ink, Color faintInk)
{
    const auto disc = skin::Disc(bar, skin::kCream, 68).AtLeft(52);
    return {
        .index = skin::Text(disc, {}, skin::Ink(40), {64, 60}),
        .name = skin::Text(bar, {}, {44, ink}, {370, 84}).AlignLeft().AtLeft(104),
        .levels = skin::Text(bar, {}, skin::Prose(34, faintInk), {290, 84}).AlignRight().AtRight(92),
    };
}

void BuildHeader(Node& root, CategoryPuzzlesBehaviour& row)
{
    const auto bar = skin::Box(root, kWhite, {}, kRowRadius).AcrossTop(kHeaderHeight).Named("header");
    skin::Pill(bar, kWhite.WithAlpha(0.22f), {kRowWidth - 130, 10}).AtTop(11, 30);
    // Makes the tap area as high as the smallest tap target. The inset is negative when that
    // target is higher than the bar: one of 120 would give -10, so the area would reach 10 beyond
    // the bar above and below.
    skin::Group(bar).Stretch(Insets::Sides(0, (kHeaderHeight - skin::kSmallestTapTarget) / 2)).With<HitArea>();
    const Caption caption = BuildCaption(bar, kWhite, kWhite);
    row.headerImage = bar;
    row.header = bar.With<TapHandler>();
    row.indexLabel = caption.index;
    row.headerLabel = caption.name;
    row.levelLabel = caption.levels;
    row.arrow = skin::Glyph(bar, "Down", 52).AtRight(52);
}

// Has the place, height and corners of the normal header, so it can stand in for it.
void BuildLocked(Node& root, CategoryPuzzlesBehaviour& row)
{
    const auto bar = skin::Box(root, skin::kSand, {}, kRowRadius).AcrossTop(kHeaderHeight).Named("locked");
    const Caption caption = BuildCaption(bar, skin::kFaintInk, skin::kFaintInk);
    skin::Icon(bar, "Lock", 68).AtRight(52);
    row.locked = bar;
    row.lockedIndexLabel = caption.index;
    row.lockedHeader = caption.name;
    row.lockedLevelLabel = caption.levels;
}

void BuildOpened(Node& root, CategoryPuzzlesBehaviour& row)
{
    // Follows the size of the row, which starts at the height of the header alone, so it shows
    // below the header as the row grows.
    const auto rim = skin::Box(root, kWhite, {}, kRowRadius).Stretch();
    row.opened = rim;
    row.openedBgImage = rim;
    // Inset by 8 at the sides and the bottom, with a radius smaller by the same 8, so the rim
    // keeps an even width round the corners.
    row.bgImage = skin::Box(rim, kWhite, {}, kRowRadius - 8).Stretch({8, kHeaderHeight, 8, 8});

    // Pivoted at its top edge, so more rows of pictures push it downwards and not up under the
    // header. Two tiles and the gap take 2 x 384 + 28 = 796 of the 844 inside the rim.
    const auto grid = skin::Grid(rim, 2, kTileSize, {28, 24}).Pivoted(0.5f, 1).AtTop(kHeaderHeight + 22);
    row.puzzles = grid.With<CategoryPuzzlesList>();
    row.puzzles->itemTemplate = {"picture", BuildCategoryPicture};

    const auto active = skin::Group(rim).AcrossBottom(136);
    skin::Icon(active, "Jigsaw", 76).AtLeft(70);
    row.active = active;
    row.puzzleLabel = skin::Text(active, {}, skin::Ink(44), {420, 90}).AlignLeft().AtLeft(120).Named("puzzleLabel");
    row.playBtn = skin::Button(active, "#puzzle_play", skin::Green, {270, 96}).AtRight(167).Named("playBtn");
}

// The order of the calls is the order of the layers: the header covers the top of the opened part,
// and the locked bar covers the header.
void BuildCategory(Node& root)
{
    auto& row = root.SetSize({kRowWidth, kHeaderHeight}).Add<CategoryPuzzlesBehaviour>();
    BuildOpened(root, row);
    BuildHeader(root, row);
    BuildLocked(root, row);
}

PuzzlesMain* BuildMain(Node& page)
{
    const auto scroll = skin::Scroll(page, 16, 8);
    const auto main = scroll.With<PuzzlesMain>();
    // The list sits on the content of the scroll and builds a category per entry. The grid inside
    // a category then builds its pictures from a second template.
    main->list = scroll.content.With<PuzzleCategoriesList>();
    main->list->itemTemplate = {"category", BuildCategory};
    return main;
}

PuzzlesArchive* BuildArchive(Node& page)
{
    constexpr float kLabelHeight = 84;
    const auto scroll = skin::Scroll(page, 0, 16);
    const auto grid = skin::Grid(scroll.content, 2, kTileSize, {44, kLabelHeight});
    // The spacing leaves room for labels between rows, and this does the same below the last row.
    grid->padding.bottom = kLabelHeight;

    const auto archive = scroll.With<PuzzlesArchive>();
    archive->list = grid.With<PuzzlesList>();
    archive->list->scroll = scroll;
    archive->list->itemTemplate = {"archived", BuildArchivePicture};
    return archive;
}

FullPuzzleView* BuildFullView(Node& parent)
{
    constexpr int kAboveTheWindow = 10;
    // A canvas of its own lifts the view over the window, wherever the tab stands in the tree.
    const auto view = skin::Group(parent).Named("fullView").With<Canvas>(kAboveTheWindow).With<FullPuzzleView>();
    const auto dimmer = skin::Dimmer(view, 0).Named("fullViewCloseBtn");
    view->closeBtn = dimmer;
    view->bg = dimmer.GetNode().Find<Image>();

    // Sheet, picture, frames and label hang on this one node, which the view gets as
    // puzzleTransform, so they move and scale as one.
    const auto card = skin::Group(dimmer).Named("fullPicture");
    skin::Sheet(card, {kFullWidth + 56, 826}).At(0, -65);
    const auto picture = PuzzlePicture(card, kFullWidth);
    view->puzzleTransform = card;
    view->image = picture;
    view->frame = PuzzleFrame(picture, false);
    view->smallFrame = PuzzleFrame(picture, true);
    view->label = skin::Text(picture, {}, skin::Ink(64), {kFullWidth - 40, 100}).AtBottom(-72).Named("fullLabel");
    // Only a sign: a tap anywhere closes the view.
    skin::Glyph(skin::Picture(picture, "UI/Skin/Buttons/RoundRed", 104).AtTopRight(16, -16), "Close", 60).At(0, 4);
    return view.Hidden();
}

} // namespace

skin::Piece<PuzzlesTabBehaviour> BuildPuzzlesTab(Node& parent)
{
    constexpr float kTabsHeight = 140;
    constexpr float kPagePitch = 1080;

    const auto tab = skin::Group(parent).Stretch().Named("puzzles").With<PuzzlesTabBehaviour>();
    tab->catHeaderActive = skin::Purple.base;
    tab->catHeaderNormal = skin::Quiet.base;
    tab->catBgActive = Color::Hex(0xF6EAFF);
    tab->catBgNormal = Color::Hex(0xE9E6FB);
    tab->header =
        skin::Text(tab, "#puzzle_header", skin::Prose(40), {kRowWidth - 40, 110}).AtTop(66).Named("puzzlesHeader");
    tab->tabs = skin::Tabs(tab, {{"main", "#puzzle_tab_main"}, {"archive", "#puzzle_tab_archive"}}, 700).AtTop(66);

    // Two nested groups: the outer one stays still and clips, while the inner one is moved by the
    // tab bar. With a single group the clipping edge would slide along with the pages.
    const auto pages = skin::Group(skin::Group(tab).Stretch({.top = kTabsHeight}).With<ClipArea>()).Stretch();
    tab->main = BuildMain(pages);
    tab->archive = BuildArchive(pages);
    // The archive waits 1080 to the right. Moving the container to -1080 brings it to where the
    // main page was, so the two offsets must stay opposite.
    tab->archive->GetNode().SetPosition({kPagePitch, 0});

    TabBar& bar = *tab->tabs;
    bar.container = pages;
    bar.transitionTime = 0.3f;
    // Relies on the order in which the tabs were given above: main first, archive last.
    bar.tabs.front()->instance = tab->main;
    bar.tabs.back()->instance = tab->archive;
    bar.tabs.back()->position = {-kPagePitch, 0};

    tab->fullView = BuildFullView(tab);
    return tab;
}

} // namespace zelkor
