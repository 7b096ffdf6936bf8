/*
 * Makes the things that can be pressed: coloured buttons, glyph buttons, bare links, toggles and
 * tabs. The buttons go through Pressable, which puts the press behaviour on a plate and adds a
 * face that sinks with it. Text, icons and prices are laid on that face, and the With methods
 * squeeze them into the row that already holds the label. Measures follow from the button's height
 * at the time of making, so a plate needs its size first, and resizing it later leaves them as
 * they were.
 */
#include "templates/skin/Buttons.h"

#include "engine/graphics/Sprite.h"
#include "templates/skin/Layouts.h"

namespace zelkor::skin {

namespace {

// The measures of a button, as shares of its height.
constexpr float kLip = 0.077f;
constexpr float kSink = 0.058f;
constexpr float kTextSize = 0.39f;
constexpr float kIconSize = 0.5f;
constexpr float kMargin = 0.2f;
constexpr float kGap = 0.1f;

/// Makes the image on `plate` sink under the finger.
ButtonPiece Pressable(const Piece<Image>& plate, const Hue& hue)
{
    const Vec2 size = plate.GetNode().Size();
    // What the plate lacks in each direction, halved for its two sides. A plate 20 units too
    // narrow gets 10 more on the left and on the right.
    const Vec2 shortfall = glm::max(kSmallestTapTarget - size, 0.0f) / 2.0f;
    if (shortfall != Vec2(0))
        Group(plate).Stretch(Insets::Sides(-shortfall.x, -shortfall.y)).With<HitArea>();

    ButtonPiece button{plate, *plate.With<SwapSpriteButton>()};
    button.hue = hue;
    // The face leaves out the lip along the bottom, so contents are centred on the part above it.
    // At a height of 160 the lip is 12.32 units.
    button.face = Group(plate).Stretch({.bottom = size.y * kLip});
    button->graphic = plate;
    button->normalSprite = plate->GetSprite();
    // Each plate sprite needs a twin whose path ends in "Pressed".
    button->pressedSprite = &Sprite::Get(plate->GetSprite()->path + "Pressed");
    button->moveContainer = button.face;
    // At a height of 160 the face moves down by 9.28 units, a little less than the lip.
    button->pressedOffset = {0, -size.y * kSink};
    return button;
}

/// A white glyph over its shadow in the hue's dark. The piece is the white one, and its parent holds both.
Piece<Image> RaisedGlyph(Node& parent, std::string_view name, const Hue& hue, float side)
{
    const auto both = Group(parent, {side, side});
    // The shadow is added first and lies 6% of the side lower, so the white glyph comes on top of
    // it.
    Glyph(both, name, side).Tinted(hue.dark).At(0, -side * 0.06f);
    return Glyph(both, name, side);
}

ButtonPiece GlyphButton(const Piece<Image>& plate, std::string_view glyph, const Hue& hue)
{
    auto button = Pressable(plate, hue);
    button.icon = RaisedGlyph(button.face, glyph, hue, plate.GetNode().Size().x * 0.6f);
    return button;
}

float HeightOf(const ButtonPiece& button)
{
    return button.GetNode().Size().y;
}

/// Narrows the button's text for something that joins it, and returns the row that they share.
Node& MakeRoom(const ButtonPiece& button, float width)
{
    // Works only on a button whose label has a WidthFitter, so not on blank or glyph buttons. The
    // limit shrinks for good, and further calls add up: at a height of 160, a glyph of 80 takes 80
    // + 16 = 96 units from the text.
    Node& label = button.label;
    label.Get<WidthFitter>().maxWidth -= width + HeightOf(button) * kGap;
    return *label.Parent();
}

} // namespace

ButtonPiece ButtonPiece::WithIcon(std::string_view path) const
{
    const float side = HeightOf(*this) * kIconSize * 1.15f;
    // The copy still refers to the same nodes, so the button on screen changes as well. Use the
    // returned piece, since this one doesn't learn of the icon.
    ButtonPiece button = *this;
    button.icon = Picture(MakeRoom(button, side), path, side);
    // New children go to the end of the row, and the icon belongs before the text.
    button.icon.GetNode().SetSiblingIndex(0);
    return button;
}

ButtonPiece ButtonPiece::WithGlyph(std::string_view name) const
{
    const float side = HeightOf(*this) * kIconSize;
    ButtonPiece button = *this;
    button.icon = RaisedGlyph(MakeRoom(button, side), name, hue, side);
    // The piece is the white glyph, so its parent has to move. Moving the glyph itself would only
    // change its order against its shadow.
    button.icon.GetNode().Parent()->SetSiblingIndex(0);
    return button;
}

ButtonPiece ButtonPiece::WithPrice(std::string amount, std::string_view item) const
{
    const float height = HeightOf(*this);
    const Vec2 box{height, height * kIconSize};
    ButtonPiece button = *this;
    // Room is made twice, once for the icon and once for the amount. At a height of 160 that takes
    // 96 + 176 = 272 units from the text, so a wide caption needs a wide button.
    ItemIcon(MakeRoom(button, box.y), item, box.y);
    button.price = Text(MakeRoom(button, box.x), std::move(amount), Outlined(hue, label->FontSize()), box).Snug();
    return button;
}

ButtonPiece Button(Node& parent, std::string text, const Hue& hue, Vec2 size)
{
    auto button = BlankButton(parent, hue, size);
    const TextStyle style = Outlined(hue, std::max(size.y * kTextSize, kSmallestText));
    // A button of 640 by 160 leaves 640 - 2 * 32 = 576 units for the text.
    const Vec2 box{size.x - 2 * size.y * kMargin, size.y * 0.7f};
    button.label = Text(Row(button.face, size.y * kGap), std::move(text), style, box).Snug();
    return button;
}

ButtonPiece BlankButton(Node& parent, const Hue& hue, Vec2 size)
{
    return Pressable(Plate(parent, hue, size), hue);
}

ButtonPiece IconButton(Node& parent, std::string_view glyph, const Hue& hue, float side)
{
    return GlyphButton(Plate(parent, hue, {side, side * 1.04f}), glyph, hue);
}

ButtonPiece RoundButton(Node& parent, std::string_view glyph, const Hue& hue, float side)
{
    const auto plate = Picture(parent, "UI/Skin/Buttons/Round" + std::string(hue.name));
    const Vec2 drawn = plate->GetSprite()->size;
    // Keeps the proportions of the drawn sprite. One of 120 by 126 shown 100 wide becomes 105
    // high.
    return GlyphButton(plate.Sized(side, side * drawn.y / drawn.x), glyph, hue);
}

LinkPiece Link(Node& parent, std::string text, const TextStyle& style, float width)
{
    // The words and the tappable area share this size, so the area is tall enough to hit even with
    // small text.
    const Vec2 size{width, kSmallestTapTarget};
    const auto area = Group(parent, size).Tappable();
    LinkPiece link{area, *area};
    link.label = Text(link, std::move(text), style, size);
    return link;
}

TogglePiece Toggle(Node& parent, bool isOn)
{
    const auto area = Group(parent, {168, kSmallestTapTarget}).Tappable();
    TogglePiece toggle{area, *area};
    toggle.onSprite = &Sprite::Get("UI/Skin/ToggleOn");
    toggle.offSprite = &Sprite::Get("UI/Skin/ToggleOff");
    // The flag picks just the first sprite. Both are kept in the piece for later changes.
    toggle.image = Picture(toggle, (isOn ? toggle.onSprite : toggle.offSprite)->path);
    return toggle;
}

Piece<TabBar> Tabs(Node& parent, std::initializer_list<TabCaption> captions, float width)
{
    constexpr float kRim = 8;
    const auto bar = Box(parent, kNight, {width, kSmallestTapTarget + 2 * kRim}).With<TabBar>();
    const auto row = Row(bar, 0);
    // The rim is taken off before the width is shared out: four tabs in 760 units get (760 - 16) /
    // 4 = 186 each.
    for (const TabCaption& caption : captions)
        bar->tabs.push_back(Tab(row, caption, {(width - 2 * kRim) / float(captions.size()), kSmallestTapTarget}));
    return bar;
}

Piece<StandardTabItem> Tab(Node& parent, const TabCaption& caption, Vec2 size)
{
    constexpr float kSize = 42;
    const Vec2 box = size - Vec2(32, 20);
    const auto tab = Group(parent, size).Named(caption.id + "Tab").With<StandardTabItem>();
    Text(tab, caption.text, {kSize, kMist}, box).At(0, 2);
    // The selected look, with its own copy of the text, lies over the plain one. Showing or hiding
    // this one node switches the tab.
    const auto active = Plate(tab, Purple, size).Hidden();
    Text(active, caption.text, Outlined(Purple, kSize), box).At(0, 4);
    tab->id = caption.id;
    tab->tabActive = active;
    return tab;
}

} // namespace zelkor::skin
