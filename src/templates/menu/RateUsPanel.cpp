/*
 * Builds the window that asks for a rating: a row of five tappable stars and one action button
 * with two faces. The panel gets the sprites for full and empty stars, and so can redraw the row
 * up to the chosen mark. Both faces lie on the same spot of the button, to be shown one at a time.
 */
#include "meta/menu/RateUsPanel.h"

#include "services/ads/AppRating.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr int kStarCount = 5;

// Returns the whole row of glyph and text, so `thumbIcon` and `mailIcon` switch a face together
// with its words.
Node* ActionFace(Node& button, std::string_view glyph, std::string text)
{
    const auto face = skin::Row(button, 20);
    skin::Glyph(face, glyph, 76);
    skin::Text(face, std::move(text), skin::Outlined(skin::Green, 58), {440, 110}).Snug();
    return face;
}

void BuildRateUsPanel(Node& root)
{
    auto& panel = root.Add<RateUsPanel>();
    panel.appRating = &root.Add<AppRating>();
    const auto window = skin::Window(root, "#rateus_title", {900, 1090});
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;

    skin::Sparkles(window.body, {640, 260}, skin::Yellow.base).AtTop(250);
    skin::Picture(window.body, "UI/RateUs/Blocks").AtTop(290);
    skin::Text(window.body, "#rateus_question", skin::Prose(46), {780, 124}).AtTop(548);

    const auto row = skin::Row(skin::Inset(window.body, {800, 190}).AtTop(724), 8);
    panel.fullStarSprite = &Sprite::Get(skin::IconPath("Star"));
    panel.emptyStarSprite = &Sprite::Get(skin::IconPath("StarEmpty"));
    // Names count from 1 and the vector from 0: "star1" is `stars[0]`. The order of the vector is
    // that of the marks.
    for (int mark = 1; mark <= kStarCount; ++mark) {
        const auto image = skin::Icon(row, "StarEmpty", 140).Named(fmt::format("star{}", mark));
        // The image is its own button, so the tap area and the picture that changes are the same
        // node.
        panel.stars.push_back({.btn = image.Tappable(), .image = image});
    }

    // The button covers this once a star is chosen.
    skin::Text(window.body, "#rateus_hint", skin::Prose(42, skin::kFaintInk), {540, 110}).AtBottom(148);
    const auto action = skin::BlankButton(window.body, skin::Green, {620, 156}).AtBottom(146).Named("actionBtn");
    panel.actionBtn = action;
    panel.thumbIcon = ActionFace(action.face, "Thumb", "#rateus_rate");
    panel.mailIcon = ActionFace(action.face, "Mail", "#rateus_write");
    panel.thumbIcon->SetName("thumbIcon");
    panel.mailIcon->SetName("mailIcon");
}

const TemplateEntry entry{"UI/Menu/RateUsPanel", BuildRateUsPanel};

} // namespace
} // namespace zelkor
