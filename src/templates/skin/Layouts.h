#pragma once

#include "engine/layout/LayoutGroup.h"
#include "engine/layout/ScrollView.h"
#include "templates/skin/Piece.h"
#include "ui/graphics/ContentSizeFitterWithMax.h"

/// Pieces that are not seen themselves, and hold others.
namespace zelkor::skin {

Piece<Node> Group(Node& parent, Vec2 size = {0, 0});

/// These take the size of what they hold.
Piece<LineLayout> Row(Node& parent, float spacing = 24);
Piece<LineLayout> Column(Node& parent, float spacing = 24);
Piece<GridLayout> Grid(Node& parent, int columns, Vec2 cellSize, Vec2 spacing = {24, 24});

struct ScrollPiece : Placeable<ScrollPiece, ScrollView> {
    using Placeable::Placeable;

    /// Where the items go.
    Piece<LineLayout> content;
};

/// A clipped column that scrolls. It fills the parent until it is placed otherwise.
ScrollPiece Scroll(Node& parent, float spacing = 24, float padding = 24);
/// The same for a row.
ScrollPiece SideScroll(Node& parent, float spacing = 24, float padding = 24);

/// Makes a label or a row as wide as what it holds, within limits.
class WidthFitter : public ContentSizeFitterWithMax {
public:
    WidthFitter(float least, float most) : ContentSizeFitterWithMax(Fit::Width), least(least) { maxWidth = most; }

    float least;

private:
    Vec2 Limit(Vec2 preferred) const override;
};

} // namespace zelkor::skin
