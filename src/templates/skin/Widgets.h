#pragma once

#include <string>
#include <string_view>

#include "templates/skin/Buttons.h"
#include "ui/components/CountdownTimer.h"
#include "ui/components/ProgressBar.h"

/// Small arrangements of pictures and text that many screens show.
namespace zelkor::skin {

struct TagPiece : Placeable<TagPiece, Image> {
    using Placeable::Placeable;

    TextPiece label;
};

/// The red mark on a button's corner. It grows with its text.
TagPiece Badge(Node& parent, std::string text = "!");
/// A few words on a pill that grows with them, up to `widest`. The pill is as high as the style needs.
TagPiece Tag(Node& parent, std::string text, const TextStyle& style = Ink(34), Color color = kCream,
             float widest = 400);

struct TimerPiece : Placeable<TimerPiece, CountdownTimer> {
    using Placeable::Placeable;

    TextPiece label;
};

/// A dark pill with a clock and the time left, 68 units high.
TimerPiece TimerPill(Node& parent, float width = 340);

struct BarPiece : Placeable<BarPiece, ProgressBar> {
    using Placeable::Placeable;

    BarPiece WithoutLabel() const;

    Piece<Image> fill;
    TextPiece label;
};

/// Empty until its screen sets the progress. Its label shows "current/total", unless the screen gives it another key.
BarPiece Bar(Node& parent, Vec2 size = {560, 56}, const Hue& hue = Green);

/// An item's picture and how many there are of it. With no item, the screen sets the sprite.
struct ItemPiece : Placeable<ItemPiece, Node> {
    using Placeable::Placeable;

    Piece<Image> icon;
    TextPiece count;
};

/// On a pale disc with the count below, 168 by 236 units. Ink suits cream, and Light the sky.
ItemPiece ItemTile(Node& parent, std::string_view item = {}, std::string count = {}, const TextStyle& style = Ink(54));
/// On a dark pill with the count beside it, as the wallet shows it. `spare` units stay free at the right, for a button.
ItemPiece Counter(Node& parent, std::string_view item, std::string count = {}, float width = 260, float spare = 0);

struct ListRowPiece : Placeable<ListRowPiece, Image> {
    using Placeable::Placeable;

    Piece<Image> icon;
    TextPiece label;
};

/// A card with a glyph, if one is named, and a text. `spare` units stay free at the right, for a switch or a button.
ListRowPiece ListRow(Node& parent, std::string_view glyph, std::string text, Vec2 size = {740, 140}, float spare = 200);

} // namespace zelkor::skin
