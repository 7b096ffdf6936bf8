/*
 * Builds the star event's main panel and its rules panel out of skin pieces, and stores in the
 * panel components the nodes they will drive. The main panel is a window with a scene on top and,
 * beneath it, a night sky that holds a scrolling track. That track is made of a rail, a grand
 * prize built once, and prize rows that the list makes from a template. Rail, rows and bottom
 * padding all derive from the step constants of StarfallPanel, so they have to change together.
 */
#include "meta/starfall/StarfallPanel.h"

#include "engine/scene/AlphaGroup.h"
#include "meta/starfall/BlinkStarBehaviour.h"
#include "meta/starfall/StarfallPrizeList.h"
#include "meta/starfall/StarfallRulesPanel.h"
#include "templates/skin/Skin.h"
#include "ui/graphics/UVMover.h"

namespace zelkor {
namespace {

constexpr float kWidth = 900;
constexpr float kRailX = -322;
constexpr float kRailWidth = 52;
// Measured from the middle of the 900-unit row, the card runs from 104 - 305 = -201 to 409, and
// the rail from -348 to -296, which leaves them clear of each other.
constexpr float kCardX = 104;
constexpr float kCardWidth = 610;
constexpr float kBigItemHeight = 340;

struct SkyStar {
    float x;
    float y;
    float side;
};

void Twinkle(Node& sky, std::initializer_list<SkyStar> stars)
{
    constexpr float kSpeed = 0.035f;
    for (const SkyStar star : stars)
        skin::Picture(sky, "UI/Skin/Sparkle", star.side).At(star.x, star.y).With<BlinkStarBehaviour>()->speed = kSpeed;
}

/// The star on the rail that says what a prize costs.
Label* Milestone(Node& row, float side)
{
    // The pill joins the star to the card: its centre is at -252, so it reaches from -317 to -187,
    // just past the card's left edge at -201. It is made before the star so that the star covers
    // its near end.
    skin::Pill(row, skin::Quiet.base, {130, 12}).At(kRailX + 70, 0);
    const auto star = skin::Icon(row, "Star", side).At(kRailX, 6);
    return skin::Text(star, {}, skin::Title(side * 0.3f), {side, side / 2}).At(0, -side * 0.04f);
}

void BuildPrizeItem(Node& root)
{
    // The row is exactly kStep high, the same step that the rail's length and the list's bottom
    // padding are reckoned with.
    auto& item = root.SetSize({kWidth, StarfallPanel::kStep}).Add<StarfallPrizeItem>();
    item.starsLabel = Milestone(root, 132);

    const auto card = skin::Picture(root, "UI/Starfall/Card").Sized(kCardWidth, 164).At(kCardX, -4);
    item.bg = card;
    const auto prize = skin::Group(card).At(0, 6);
    // Only the prize's disc, icon and label belong to this group. The done label, lock and tick
    // hang from the card itself, so fading the group leaves them as they are.
    item.goalsGroup = prize.With<AlphaGroup>();
    const auto disc = skin::Disc(prize, kWhite.WithAlpha(0.75f), 126).At(-210, 0);
    // The picture starts without a sprite. The enlargement sits on a wrapping group, so it
    // multiplies whatever size the icon is given.
    item.prizeIcon = skin::Picture(skin::Group(disc).Scaled(1.2f), {}, 0);
    item.prizeLabel = skin::Text(prize, {}, skin::Outlined(skin::Blue, 72), {290, 96}).AlignLeft().At(-120, 0);
    item.doneLabel = skin::Text(card, "#starfall_done", skin::Outlined(skin::Blue, 52), {420, 80}).At(-56, 6);
    // Lock and tick share one spot, so they would overlap if both were shown.
    item.locker = skin::Icon(card, "Lock", 92).AtRight(82, 6).Named("locker");
    item.completed = skin::Icon(card, "Done", 96).AtRight(82, 6).Named("completed");
}

// Uses the same component as the ordinary rows but assigns neither goalsGroup nor doneLabel, so
// StarfallPrizeItem cannot count on those two here.
StarfallPrizeItem* BigItem(Node& list)
{
    const auto item = skin::Group(list, {kWidth, kBigItemHeight}).Named("bigItem").With<StarfallPrizeItem>();
    item->starsLabel = Milestone(item, 184);

    const auto card = skin::Plate(item, skin::Orange, {kCardWidth, 290}).At(kCardX, 0);
    item->bg = card;
    const auto stage = skin::Group(card).At(-160, 8);
    skin::Rays(stage, 300, kWhite.WithAlpha(0.7f));
    item->prizeIcon = skin::Picture(skin::Group(stage).Scaled(2.2f), {}, 0);
    skin::Sparkles(stage, {220, 200});
    skin::Text(card, "#starfall_grand_prize", skin::Outlined(skin::Orange, 44), {290, 110}).At(124, 58);
    item->prizeLabel = skin::Text(card, {}, skin::Number(104), {290, 126}).At(124, -44);
    item->locker = skin::Icon(card, "Lock", 92).AtTopRight(22, 24).Named("locker");
    item->completed = skin::Icon(card, "Done", 96).AtTopRight(22, 24).Named("completed");
    return item;
}

/// Hangs from the top of the list, so that the stars of the prizes lie over it. It ends in the grand prize's star.
void BuildRail(Node& list, StarfallPanel& panel)
{
    constexpr float kOvershoot = StarfallPanel::kShortestTrack + StarfallPanel::kStep - StarfallPanel::kFirstStep;
    // Reduced, this is 340 + kFirstStep - kStep / 2 - kShortestTrack. A groove of the shortest
    // length therefore ends kFirstStep - kStep / 2 below the grand prize, and one more kStep of
    // length makes room for one more row.
    constexpr float kTop = kBigItemHeight + StarfallPanel::kStep / 2 - kOvershoot;
    const auto bar = [](Node& parent, const char* path) { return skin::Picture(parent, path).Sized(kRailWidth, 0); };

    // The bars are made with no height. The groove is pivoted at its top and so lengthens
    // downwards, while the fill and rim are pivoted at their foot and rise from the groove's lower
    // end.
    const auto groove = bar(skin::Group(list), "UI/Starfall/Groove").Pivoted(0.5f, 1).At(kRailX, -kTop);
    panel.progressBg = groove;
    panel.progressBar = bar(groove, "UI/Starfall/Fill").Pivoted(0.5f, 0).AtBottom(0).Named("progressBar");
    panel.progressFore = bar(groove, "UI/Starfall/Rim").Pivoted(0.5f, 0).AtBottom(0);
    skin::Glyph(skin::Disc(groove, skin::Yellow.dark, 76).AtBottom(0), "Star", 48);
}

void BuildTrack(Node& body, StarfallPanel& panel)
{
    const auto sky = skin::Picture(body, "UI/Starfall/Night").AtTop(864);
    const auto shower = skin::Group(sky).Stretch(14).With<RawImage>();
    shower->SetSprite("UI/Starfall/Shower");
    shower.With<UVMover>()->speed = {0.05f, 0.1f};
    Twinkle(sky, {{-412, 380, 30}, {-404, -40, 24}, {-232, 210, 26}, {-228, -310, 30}, {430, -170, 22}});

    const auto scroll = skin::Scroll(sky, 0, 16).Named("scroller");
    // The middle of the lowest row is kStep / 2 above the row's end, so this padding puts the end
    // of the content kFirstStep + 64 below that middle: the first stretch of the rail, and 64
    // units to spare.
    scroll.content->padding.bottom = StarfallPanel::kFirstStep - StarfallPanel::kStep / 2 + 64;
    panel.scroller = scroll;
    panel.list = scroll.content.With<StarfallPrizeList>();
    panel.list->itemTemplate = {"prize", BuildPrizeItem};
    // The rail goes in before the grand prize, whose star has to cover the rail's upper end.
    BuildRail(scroll.content, panel);
    panel.list->bigItem = BigItem(scroll.content);
}

void BuildStarfallPanel(Node& root)
{
    auto& panel = root.Add<StarfallPanel>();
    const auto window = skin::Window(root, "#starfall_title", {980, 1560}, skin::Blue);
    panel.closeBtn = window.closeBtn;

    const auto scene = skin::Picture(window.body, "UI/Starfall/Scene").AtTop(240);
    Twinkle(scene, {{240, 104, 34}, {84, 108, 26}, {410, 20, 32}, {130, -30, 24}});
    skin::Text(scene, "#starfall_desc", skin::Title(42), {480, 116}).AlignLeft().AtLeft(36, 52);
    panel.starsLabel = skin::Counter(scene, "stars", {}, 190).AtBottomLeft(140, 62).count.Named("starsLabel");
    panel.timer = skin::TimerPill(scene, 280).AtBottomLeft(396, 62).Named("timer");
    panel.infoBtn = skin::RoundButton(window.body, "Question", skin::Blue).AtTopLeft(30, 30).Named("infoBtn");

    BuildTrack(window.body, panel);
    panel.playBtn = skin::Button(window.body, "#starfall_play").AtBottom(124).Named("playBtn");
}

void BuildRulesPanel(Node& root)
{
    // Rows are 212 high, which leaves a gap of 24. The four land at 224, 460, 696 and 932; a fifth
    // would come at 1168, beyond the window's height of 1114.
    constexpr float kPitch = 236;
    const std::pair<const char*, const char*> rules[] = {{"Star", "#starfall_rules_stars"},
                                                         {"Trophy", "#starfall_rules_win"},
                                                         {"Gift", "#starfall_rules_prizes"},
                                                         {"Clock", "#starfall_rules_time"}};

    const auto window = skin::Window(root, "#starfall_rules_title", {940, 1114}, skin::Blue);
    root.Add<StarfallRulesPanel>().closeBtn = window.closeBtn;
    float down = 224;
    for (const auto& [icon, text] : rules) {
        const auto row = skin::Inset(window.body, {840, 212}).AtTop(down);
        skin::Icon(skin::Disc(row, kWhite.WithAlpha(0.7f), 172).AtLeft(110), icon, 136);
        skin::Text(row, text, skin::Prose(40), {590, 190}).AlignLeft().AtLeft(224);
        down += kPitch;
    }
}

// UI.cpp registers its panels under these same paths, so a path has to be changed in both places.
const TemplateEntry entries[] = {
    {"UI/Starfall/StarfallPanel", BuildStarfallPanel},
    {"UI/Starfall/StarfallRulesPanel", BuildRulesPanel},
};

} // namespace
} // namespace zelkor
