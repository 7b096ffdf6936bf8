/*
 * Assembles small controls by laying children on a pill, a card or a bare node, and returns the
 * root with handles to the parts that a screen changes. Tags and badges grow with their text; the
 * others keep the size they are given and place their parts at fixed offsets, so a changed icon
 * size means changed text offsets too. The timer and the bar also hand their label to the
 * component on their root.
 */
#include "templates/skin/Widgets.h"

#include "templates/skin/Layouts.h"

namespace zelkor::skin {

namespace {

TagPiece AroundText(const Piece<Image>& pill, std::string text, const TextStyle& style, float margin, float widest)
{
    // Read before the fitter is added, because the pill's first width becomes its least. The
    // text's own limit leaves out both margins: a Badge of at most 240 has 240 - 2 * 17 = 206
    // units for text.
    const Vec2 size = pill.GetNode().Size();
    pill.With<LineLayout>(LineLayout::Direction::Row)->padding = Insets::Sides(margin, 0);
    pill.With<WidthFitter>(size.x, widest);
    TagPiece tag{pill, *pill};
    tag.label = Text(tag, std::move(text), style, {widest - 2 * margin, size.y}).Snug();
    return tag;
}

Piece<Image> ItemOrNothing(Node& parent, std::string_view item, float side)
{
    return item.empty() ? Picture(parent, {}, side) : ItemIcon(parent, item, side);
}

} // namespace

TagPiece Badge(Node& parent, std::string text)
{
    return AroundText(Picture(parent, "UI/Skin/Badge").Sized(64), std::move(text), Light(36), 17, 240);
}

TagPiece Tag(Node& parent, std::string text, const TextStyle& style, Color color, float widest)
{
    const float height = style.size * 1.5f;
    return AroundText(Pill(parent, color, {height * 1.5f, height}), std::move(text), style, height * 0.35f, widest);
}

TimerPiece TimerPill(Node& parent, float width)
{
    const auto pill = Pill(parent, kNight, {width, 68}).With<CountdownTimer>();
    TimerPiece timer{pill, *pill};
    Icon(timer, "Clock", 84).AtLeft(28, 5);
    // The clock's square reaches 70 units into the pill. At a width of 340 this box is 248 wide
    // and, moved 26 to the right, runs from 72 to 320, just clear of it.
    timer.label = Text(timer, {}, Light(38), {width - 92, 60}).At(26, 0);
    timer->label = timer.label;
    return timer;
}

BarPiece BarPiece::WithoutLabel() const
{
    // Hiding the node is not enough: the component's pointer is cleared too, so that it keeps no
    // hold on a label that is not shown.
    label.Hidden();
    (*this)->label = nullptr;
    return *this;
}

BarPiece Bar(Node& parent, Vec2 size, const Hue& hue)
{
    constexpr float kRim = 6;
    constexpr float kLeastTextSize = 38;
    // Leaves the track showing as a rim: 560 by 56 gives a fill of 548 by 44.
    const Vec2 inside = size - 2 * kRim;
    const auto track = Pill(parent, kNight, size).With<ProgressBar>();
    BarPiece bar{track, *track};
    bar.fill = Picture(bar, "UI/Skin/Bars/" + std::string(hue.name)).Sized(inside.x, inside.y);
    bar.fill->SetBorderScale(inside.y / bar.fill->GetSprite()->size.y).SetFill(Fill::Grow).SetFillAmount(0);
    // A bar 56 high would give 33.6, which is raised to 38; one 100 high gives 60.
    const float textSize = std::max(size.y * 0.6f, kLeastTextSize);
    bar.label = Text(bar, {}, Title(textSize), {inside.x, textSize * 1.4f}).At(0, 1);
    // Heavier than usual: the count lies half on the bright fill and half on the dark track.
    bar.label->SetOutline({.color = kNight, .width = 0.14f});
    bar->fillBar = bar.fill;
    bar->label = bar.label;
    bar->SetKey("#bar_count");
    return bar;
}

ItemPiece ItemTile(Node& parent, std::string_view item, std::string count, const TextStyle& style)
{
    const auto area = Group(parent, {168, 236});
    ItemPiece tile{area, area};
    // The text colour stands for the background: ink means cream, which needs a stronger disc than
    // the sky. The disc ends 76 units above the tile's foot, and the count's box reaches up to 68.
    const auto disc = Disc(tile, kWhite.WithAlpha(style.color == kInk ? 0.7f : 0.12f), 160).AtTop(80);
    tile.icon = ItemOrNothing(disc, item, 128);
    tile.count = Text(tile, std::move(count), style, {168, 70}).AtBottom(33);
    return tile;
}

ItemPiece Counter(Node& parent, std::string_view item, std::string count, float width, float spare)
{
    const auto pill = Pill(parent, kShade, {width, 84});
    ItemPiece counter{pill, pill};
    counter.icon = ItemOrNothing(counter, item, 100).AtLeft(16);
    // The icon's square ends 66 units in, so the text starts at 70. With no `spare`, 24 units
    // still stay free at the right: a width of 260 leaves 166 for the count.
    counter.count = Text(counter, std::move(count), Light(44), {}).Stretch({70, 12, std::max(spare, 24.0f), 12});
    return counter;
}

ListRowPiece ListRow(Node& parent, std::string_view glyph, std::string text, Vec2 size, float spare)
{
    constexpr float kAboveLip = 5;
    const auto card = Card(parent, size);
    ListRowPiece row{card, *card};
    // With no glyph `row.icon` stays null, so it must not be placed, tinted or dereferenced.
    if (!glyph.empty())
        row.icon = Glyph(row, glyph).Tinted(Purple.base).AtLeft(70, kAboveLip);
    // The text moves into the place of a missing glyph: at the default size and `spare` it gets
    // 500 units of width, against 408 beside a glyph.
    const float indent = glyph.empty() ? 40 : 132;
    const Vec2 box{size.x - indent - spare, size.y - 30};
    row.label = Text(row, std::move(text), Ink(46), box).AlignLeft().AtLeft(indent, kAboveLip);
    return row;
}

} // namespace zelkor::skin
