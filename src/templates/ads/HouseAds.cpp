/*
 * Builds the game's own advertisements: a banner, a full-screen panel and two notices. One table,
 * `kPitches`, feeds both the banner and the panel, so a feature's name, hue, icon and drawing are
 * set in a single place. The banner builds a slide for each pitch at once and shows them by turns,
 * while the panel receives a builder for each and an empty stage. The full-screen panel and the
 * notices put their content on a separate top canvas, above the banner's order.
 */
#include <array>

#include "engine/io/Resources.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "services/ads/house/AdNoticePanel.h"
#include "services/ads/house/HouseAdPanel.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

/// Above every screen and the tutorial, and below the debug pop-ups.
constexpr int kBannerOrder = 20'000;
// Higher than `kBannerOrder`, so a full-screen advertisement or a notice covers the banner too.
constexpr int kFullScreenOrder = 20'100;

/// Fills the parent, and lies above everything whatever the parent's place among the screens.
skin::Piece<Canvas> TopLayer(Node& parent)
{
    // The canvas goes on a child that fills the parent, so the caller must build on the returned
    // layer. What is put straight on the parent stays at the parent's own height.
    const auto layer = skin::Group(parent).Stretch().With<Canvas>(kFullScreenOrder);
    layer->isAbsolute = true;
    return layer;
}

skin::TagPiece AdMark(Node& parent, std::string text)
{
    return skin::Tag(parent, std::move(text), skin::Ink(34), skin::Yellow.base, 560);
}

// Lays a photograph on a cream card, 36 units larger in all, which leaves a rim of 18 on each
// side: a 400 by 340 picture gets a card of 436 by 376.
void Snapshot(Node& parent, std::string_view puzzle, Vec2 size, Vec2 place, float degrees)
{
    const auto card = skin::Box(parent, skin::kCream, size + 36.f, 44).At(place.x, place.y).Rotated(degrees);
    // `puzzle` must name a JPEG in Pictures/puzzles, since the bytes are unwrapped with no other
    // picture to fall back on.
    const auto bytes = Resources::ReadFile(fmt::format("Pictures/puzzles/{}.jpg", puzzle));
    skin::Photo(card, size)->SetTexture(Texture::FromPicture(bytes.value()));
}

void DrawPuzzles(Node& scene)
{
    // Later pictures lie over earlier ones, so the large lighthouse goes in front of the two
    // smaller cards, and the jigsaw piece over them all.
    Snapshot(scene, "balloons", {400, 340}, {-235, 190}, 9);
    Snapshot(scene, "fox", {400, 340}, {235, 190}, -8);
    Snapshot(scene, "lighthouse", {580, 460}, {0, -130}, 2);
    skin::Hover(skin::Icon(scene, "Jigsaw", 210).At(310, -320).Rotated(-12));
}

void DrawBoosters(Node& scene)
{
    skin::Hover(skin::ItemIcon(scene, "rotator", 300).At(-270, -200).Rotated(10));
    skin::Hover(skin::ItemIcon(scene, "warehouse", 300).At(270, -200).Rotated(-10), -16);
    skin::Breathe(skin::ItemIcon(scene, "lightning", 460).At(0, 110));
}

void DrawPrizes(Node& scene)
{
    skin::Breathe(skin::Icon(scene, "Wheel", 520).At(0, 100));
    skin::Hover(skin::Icon(scene, "Piggy", 320).At(-270, -220).Rotated(8));
    skin::Hover(skin::Picture(scene, "UI/Bank/Treasure", 340).At(260, -210).Rotated(-6), -16);
}

/// A feature of the game that is advertised.
struct Pitch {
    /// Its texts are "#house_ad_<name>" and "#house_ad_<name>_text".
    const char* name;
    skin::Hue hue;
    const char* icon;
    // Draws the middle of the creative. It gets a node that already holds the glow and the rays,
    // so its pictures lie over them.
    void (*draw)(Node&);

    std::string Headline() const { return fmt::format("#house_ad_{}", name); }
    std::string Text() const { return Headline() + "_text"; }
};

// The order here is the order of the banner's slides and of the panel's creatives. A new row needs
// its texts, and the array's size must grow with it.
constexpr std::array<Pitch, 3> kPitches{{
    {"puzzles", skin::Teal, "UI/Skin/Icons/Jigsaw", DrawPuzzles},
    {"boosters", skin::Purple, "UI/Storage/Icons/lightning", DrawBoosters},
    {"prizes", skin::Blue, "UI/Skin/Icons/Wheel", DrawPrizes},
}};

// The light comes first, then the pictures, then the sparkles, so each lies over the last. Only
// `scene` pops in; the ribbon and the text hang from the root and stay still.
void BuildCreative(Node& root, const Pitch& pitch)
{
    const auto scene = skin::Group(root).At(0, 90);
    skin::Glow(scene, 1300, pitch.hue.base.WithAlpha(0.8f));
    skin::Rays(scene, 1060, pitch.hue.light.WithAlpha(0.45f));
    pitch.draw(scene);
    skin::Sparkles(scene, {860, 760});
    skin::PopIn(scene);
    skin::Ribbon(root, pitch.Headline(), pitch.hue, 920).At(0, -410);
    skin::Text(root, pitch.Text(), skin::Prose(46, kWhite), {900, 120}).At(0, -555);
}

void BuildHouseAdPanel(Node& root)
{
    auto& panel = root.Add<HouseAdPanel>();
    const auto layer = TopLayer(root);
    skin::Backdrop(layer);
    // Made before the logo and the buttons, so a creative built in it lies beneath them.
    panel.stage = skin::Group(layer);
    // Nothing is drawn yet: each creative is a name and a function. Capturing `pitch` by reference
    // holds after this method returns, because it refers to an element of the constant table, not
    // to a local copy.
    for (const Pitch& pitch : kPitches)
        panel.creatives.emplace_back(pitch.name, [&pitch](Node& node) { BuildCreative(node, pitch); });

    skin::Logo(layer).Scaled(0.75f).At(0, 670);
    AdMark(layer, "#house_ad_label").Pivoted(0, 0.5f).AtTopLeft(44, 96);
    panel.closeBtn = skin::RoundButton(layer, "Close").AtTopRight(96, 96).Named("closeBtn");
    panel.continueBtn = skin::Button(layer, "#house_ad_continue").At(0, -770).Named("continueBtn");

    // Takes nearly the same place as the continue button, -750 against -770, so the two overlap if
    // both are active.
    const auto countdown = skin::Group(layer).At(0, -750).Named("countdown");
    const auto bar = skin::Bar(countdown, {760, 80}, skin::Green).At(30, 0);
    // Recolours the bar's own image, its trough; the green fill is a separate piece.
    bar.GetNode().Get<Image>().SetColor(skin::Quiet.base);
    skin::Icon(bar, "Gift", 140).AtLeft(-10, 8);
    skin::Text(countdown, "#house_ad_stay", skin::Prose(36, skin::kMist), {960, 60}).At(0, -104);
    panel.countdown = countdown;
    panel.countdownFill = bar.fill;
    panel.countdownLabel = bar.label;
}

/// Shows one child of its node at a time. The turn goes by the time alone, so it carries on from banner to banner.
class Slides : public Component {
    // Picks a slide at once, so that the first frame does not show them all on top of each other.
    void OnCreate() override { OnFrame(); }

    void OnFrame() override
    {
        constexpr TimeSpan kSlideTime = 30s;
        const auto& slides = GetNode().Children();
        // Whole half-minutes since the clock's start, wrapped by the number of slides. With three
        // slides, 65 s gives 2 and the third slide, and 95 s gives 3 % 3 = 0 and the first again.
        // There must be at least one child, or the remainder has no value.
        const auto turn = static_cast<std::size_t>(Scene::Time() / kSlideTime) % slides.size();
        for (std::size_t index = 0; index < slides.size(); ++index)
            slides[index]->SetActive(index == turn);
    }
};

void BuildHouseBanner(Node& root)
{
    root.SetSize({Scene::kDesignSize.x, skin::kBannerHeight}).Add<Canvas>(kBannerOrder);
    skin::BannerStrip(root).With<HitArea>();
    const auto slides = skin::Group(root).Stretch(Insets::Sides(16, 7));
    for (const Pitch& pitch : kPitches) {
        const auto slide = skin::Box(slides, skin::kNight, {}, 26).Stretch();
        skin::Picture(skin::Box(slide, pitch.hue.base, {120, 90}, 20).AtLeft(68), pitch.icon, 84);
        skin::Text(slide, pitch.Headline(), skin::Light(40), {680, 52}).AlignLeft().AtLeft(152, 22);
        // The banner needs a third text for each pitch, such as "#house_ad_puzzles_short".
        skin::Text(slide, pitch.Headline() + "_short", skin::Prose(34, skin::kMist), {680, 46})
            .AlignLeft()
            .AtLeft(152, -23);
    }
    // Added once all the slides exist, since the component divides by their number.
    slides.With<Slides>();
    AdMark(root, "#house_ad_mark").Pivoted(1, 0.5f).AtRight(38);
}

/// What a notice is about, drawn large above its words.
void NoticeEmblem(Node& parent, std::string_view icon)
{
    const auto stage = skin::Group(parent).AtTop(270);
    skin::Glow(stage, 520, skin::Blue.light.WithAlpha(0.7f));
    skin::Sparkles(stage, {420, 300}, kWhite);
    skin::Breathe(skin::Icon(stage, icon, 260));
}

void BuildConsentNotice(Node& root)
{
    auto& panel = root.Add<AdNoticePanel>();
    // The window has no close button, which leaves OK as the one button given to the panel.
    const auto window = skin::Window(TopLayer(root), "#ad_consent_title", {900, 1060}, skin::Blue).WithoutClose();
    NoticeEmblem(window.body, "Shield");
    const auto well = skin::Inset(window.body, {800, 330}).AtTop(590);
    panel.textLabel = skin::Text(well, "#ad_consent_text", skin::Prose(44), {720, 290}).Named("textLabel");
    panel.okBtn = skin::Button(window.body, "#common_ok").AtBottom(140).Named("okBtn");
}

/// For developers: the network and each placement's state, one to a line, as a report reads.
void BuildDebuggerNotice(Node& root)
{
    auto& panel = root.Add<AdNoticePanel>();
    const auto window = skin::Window(TopLayer(root), "#ad_debugger_title", {900, 1160}, skin::Blue).WithoutClose();
    NoticeEmblem(window.body, "Video");
    const auto well = skin::Inset(window.body, {800, 430}).AtTop(640);
    // Starts empty and is aligned to the left, since its lines are handed over as a report through
    // the panel's `textLabel`.
    panel.textLabel = skin::Text(well, "", skin::Prose(40), {720, 390}).AlignLeft().AtLeft(40).Named("textLabel");
    panel.okBtn = skin::Button(window.body, "#common_ok").AtBottom(140).Named("okBtn");
}

const TemplateEntry entries[] = {
    {"UI/Ads/HouseBanner", BuildHouseBanner},
    {"UI/Ads/HouseAdPanel", BuildHouseAdPanel},
    {"UI/Ads/AdConsentPanel", BuildConsentNotice},
    {"UI/Ads/AdDebuggerPanel", BuildDebuggerNotice},
};

} // namespace
} // namespace zelkor
