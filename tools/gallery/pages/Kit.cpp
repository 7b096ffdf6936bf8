/*
 * Builds sample screens from the skin templates: a sampler of the whole kit, a menu, an offer
 * window over that menu, and a page with a list. The Build functions only lay out nodes. Show
 * places them in one layer, then finds the timer, progress bar and tabs among them and gives these
 * their values. The Add functions fill the sampler's column from top to bottom in the order they
 * are called.
 */
#include "engine/io/Resources.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/ClipArea.h"
#include "engine/scene/Scene.h"
#include "gallery/GalleryPage.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

using namespace skin;

void Show(Driver& game, std::initializer_list<Node::Builder> screens)
{
    // Both anchors sit at the middle horizontally and span the full height, so the layer is 1080
    // wide on any screen and as tall as its parent.
    Node& layer = Scene::Root().AddChild("Layer").SetAnchors({0.5f, 0}, {0.5f, 1}).SetExtraSize({1080, 0});
    // Screens are added in list order, so BuildOffer, listed after BuildMenu, becomes the window
    // over the menu.
    for (const Node::Builder& screen : screens)
        layer.AddChild("Screen", screen);
    // Values are set only after the screens are built, since the search needs their nodes. A
    // screen without a timer, bar or tabs yields null and that step is skipped. One of each is set
    // up, so a second timer on a screen would need its own call.
    if (auto* timer = layer.FindBelow<CountdownTimer>())
        timer->SetKeys("#timer_2b").Countdown(CountdownTimer::UTCTimeProvider() + 23h + 12min + 30s);
    if (auto* bar = layer.FindBelow<ProgressBar>())
        bar->SetProgress(12, 18, false);
    if (auto* tabs = layer.FindBelow<TabBar>())
        tabs->Init(tabs->tabs.front()->id);
    game.Wait(600ms);
}

std::shared_ptr<Texture> Lighthouse()
{
    // The file is read and decoded on every call; the returned pointer shares ownership with
    // whoever uses the texture.
    return Texture::FromPicture(Resources::ReadFile("Pictures/puzzles/lighthouse.jpg").value());
}

void AddButtons(Node& column)
{
    const auto hues = Row(column, 8);
    for (const Hue& hue : {Red, Orange, Yellow, Green, Teal, Blue, Purple, Quiet, Stone})
        IconButton(hues, "Star", hue, 106);

    const auto wide = Row(column);
    Button(wide, "Continue", Green, {500, 140}).WithVideo();
    Button(wide, "Buy", Orange, {500, 140}).WithPrice("1 200");

    const auto small = Row(column);
    // The caption is too long for one line of a 340 wide button, which brings out wrapping.
    Button(small, "Words that have to wrap", Blue, {340, 124});
    Button(small, "Pressed", Teal, {280, 124})->SetDisabled(true);
    Badge(BlankButton(small, Quiet, {144, 124}), "99+").AtTopRight(14, 8);
    RoundButton(small, "Close");
    RoundButton(small, "Info", Blue, 80);
}

void AddSigns(Node& column)
{
    // Thirty names at 15 to a row fill exactly two rows, so one more glyph would start a third and
    // push down what follows in the column.
    const auto glyphs = Grid(column, 15, {64, 64}, {5, 8});
    for (const char* name :
         {"Alert",  "Arrow", "Back",   "Cart",   "Check", "Clock",    "Close",  "Document", "Down",   "Gear",
          "Globe",  "Home",  "Info",   "Jigsaw", "Lock",  "Mail",     "Music",  "Next",     "NoAds",  "Plus",
          "Pencil", "Play",  "Person", "Retry",  "Sound", "Question", "Shield", "Video",    "Trophy", "Vibration"})
        skin::Glyph(glyphs, name);

    // Five items and 17 icons make 22, again two full rows, of 11.
    const auto icons = Grid(column, 11, {88, 88}, {7, 10});
    for (const char* item : {"bucks", "lifes", "lightning", "rotator", "warehouse"})
        ItemIcon(icons, item);
    for (const char* name : {"Star", "StarEmpty", "Key", "Crown", "Trophy", "Gift", "Chest", "ChestOpen", "Jigsaw",
                             "Wheel", "Piggy", "NoAds", "Video", "Clock", "Lock", "Done", "BrokenHeart"})
        Icon(icons, name);
}

void AddImages(Node& column)
{
    constexpr Vec2 kSize{130, 130};
    const auto row = Row(column, 20);
    Photo(row, kSize)->SetTexture(Lighthouse());
    Group(row, kSize).With<RawImage>()->SetSprite("Samples/Tile").SetUvRect({{0, 0}, {3, 3}});
    // 65 is half the side of 130, so the outline closes into a circle, which the fill then cuts to
    // 70%.
    Outline(row, Teal.base, kSize, 65, 22)->SetFill(Fill::Clockwise).SetFillAmount(0.7f);
    ItemIcon(row, "lifes")->SetFill(Fill::FromBottom).SetFillAmount(0.6f);
    Icon(row, "Gift").With<AlphaGroup>()->grey = 1;
    // The plate is as large as its clipping group but turned by 45 degrees. Its corners reach
    // about 92 from the centre against the group's 65, so they are cut off.
    Plate(Group(row, kSize).With<ClipArea>(), Yellow, kSize).Rotated(45);
    const auto raised = Group(row, kSize);
    // The shadow goes in before the card so that the card covers it, and the offset of -12 lets it
    // show below.
    Shadow(raised, kSize).At(0, -12);
    NightCard(raised, kSize);
}

void AddEffects(Node& column)
{
    const auto stage = Group(column, {1000, 260});
    // Rays, glow, item and sparkles share the point (-340, 0) and are added from back to front.
    Rays(stage, 480).At(-340, 0);
    Glow(stage, 380).At(-340, 0)->isAdditive = true;
    ItemIcon(stage, "bucks", 220).At(-340, 0);
    Sparkles(stage, {280, 240}).At(-340, 0);
    Text(stage, "48 250", Number(), {460, 150}).At(70, 50);
    Text(stage, "New record!", Title(64), {460, 84}).At(70, -60);
    // With a delay of 0.35 s and the 600 ms wait in Show, the shards and the sparks are about a
    // quarter of a second old when the wait ends.
    Shards(stage, Red).At(400, 40)->settings.delay = 0.35f;
    SparkBurst(stage).At(400, -20)->settings.delay = 0.35f;
}

void BuildSampler(Node& root)
{
    Backdrop(root);
    const auto column = Column(root, 26).At(0, 55);
    Logo(column);
    AddButtons(column);
    const auto status = Row(column, 40);
    Bar(status, {400, 56});
    TimerPill(status);
    Toggle(status);
    AddSigns(column);
    AddImages(column);
    AddEffects(column);
    // One line mixes Latin, Cyrillic, Japanese and Korean, so a script without glyphs in the font
    // would show up here.
    Text(column, "English Русский 日本語 한국어", Prose(42, kMist), {1000, 60});
    // The strip hangs on the root, not the column, so it takes no part in the column's layout.
    BannerStrip(root);
}

void BuildMenu(Node& root)
{
    Backdrop(root);
    IconButton(Counter(root, "lifes", "5", 230, 76).AtTop(98, -175), "Plus", Green, 62).AtRight(42);
    IconButton(Counter(root, "bucks", "1 250", 330, 76).AtTop(98, 165), "Plus", Green, 62).AtRight(42);
    IconButton(root, "Gear").AtTopRight(100, 100);
    Logo(root).AtTop(340);

    // The shadow has the card's size but sits 15 lower, at 80 against 95, and is added first to
    // lie beneath it.
    Shadow(root, {752, 690}).At(0, 80);
    const auto card = Sheet(root, {752, 690}).At(0, 95);
    Photo(card, {720, 480}, 50).AtTop(256)->SetTexture(Lighthouse());
    Text(card, "#lighthouse", Ink(), {680, 70}).AtBottom(146);
    // No progress is given here; Show sets the bar to 12 of 18.
    Bar(card).AtBottom(74);

    const auto wheel = Disc(root, kShade, 128).AtLeft(84, 350);
    Icon(wheel, "Wheel", 112);
    Tag(wheel, "Spin").AtBottom(-4);
    Badge(wheel, "1").AtTopRight(14, 14);

    Button(root, "Level 31", Green, {700, 192}).AtBottom(534);
    Button(root, "Classic", Orange, {700, 172}).AtBottom(304);
    BannerStrip(root);
}

void BuildOffer(Node& root)
{
    const auto window = Window(root, "Starter bundle", {860, 900});
    Text(window.body, "Everything for a flying start", Prose(), {760, 60}).AtTop(156);
    // The inset is placed first and the row then built inside it, so the four tiles move with the
    // inset.
    const auto items = Row(Inset(window.body, {760, 330}).AtTop(380), 16);
    ItemTile(items, "bucks", "500");
    ItemTile(items, "lifes", "5");
    ItemTile(items, "lightning", "3");
    ItemTile(items, "rotator", "3");
    // The countdown is started by Show once the window is built.
    TimerPill(window.body).AtTop(612);
    Button(window.body, "Take").AtBottom(140);
}

void BuildList(Node& root)
{
    const auto page = Page(root, "A page with a list");
    Tabs(page.body, {{"now", "Current"}, {"done", "Archive"}, {"all", "Everything"}}, 960).AtTop(100);
    // The list leaves the top 180 to the tabs. Rows must be added to content, the part that
    // scrolls, not to the scroll node.
    const auto list = Scroll(page.body).Stretch({.top = 180}).content;
    Toggle(ListRow(list, "Sound", "Sound", {960, 140})).AtRight(120, 5);
    // The false builds this toggle switched off, beside the one above in its default state.
    Toggle(ListRow(list, "Music", "Music", {960, 140}), false).AtRight(120, 5);
    skin::Glyph(ListRow(list, "Globe", "Language", {960, 140}), "Next", 56).Tinted(kFaintInk).AtRight(70, 5);
    Text(Bubble(list, {640, 130}), "Drag a block onto the board", Prose(), {580, 110});
    Link(list, "No, thanks", Prose(42, kMist));

    // A sideways scroll sits inside the vertical one, so this page also shows the two nested.
    const auto shelf = SideScroll(NightInset(list, {960, 290})).content;
    for (const char* item : {"bucks", "lifes", "lightning", "rotator", "warehouse", "stars"})
        ItemTile(shelf, item, "12", Light(54));
    for (const Hue& hue : {Green, Red, Blue, Yellow})
        Ribbon(list, std::string(hue.name), hue);
    // Added last and to the root, so the confetti comes after the page and does not scroll with
    // the list.
    Confetti(root).At(0, -500);
}

const GalleryPage samplerPage{"Kit", [](Driver& game) { Show(game, {BuildSampler}); }};
const GalleryPage menuPage{"Kit-menu", [](Driver& game) { Show(game, {BuildMenu}); }};
const GalleryPage windowPage{"Kit-window", [](Driver& game) { Show(game, {BuildMenu, BuildOffer}); }};
const GalleryPage listPage{"Kit-page", [](Driver& game) { Show(game, {BuildList}); }};

} // namespace
} // namespace zelkor
