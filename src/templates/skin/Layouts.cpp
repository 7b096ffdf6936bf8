/*
 * Makes nodes that hold and arrange others. Group adds the bare child that the rest build on.
 * Lines and grids put a layout and a size fitter on one node. Both kinds of scroll clip a viewport
 * stretched over the parent and give its ScrollView a content line that grows with its items, so
 * items belong in `content` and not in the viewport itself.
 */
#include "templates/skin/Layouts.h"

#include <cmath>

#include "engine/scene/ClipArea.h"

namespace zelkor::skin {

namespace {

Piece<LineLayout> Line(Node& parent, LineLayout::Direction direction, float spacing, SizeFitter::Fit fit)
{
    const auto line = Group(parent).With<LineLayout>(direction, spacing);
    // The piece that this returns is dropped, so that callers still get the LineLayout as the main
    // component.
    line.With<SizeFitter>(fit);
    return line;
}

ScrollPiece Viewport(Node& parent)
{
    const auto view = Group(parent).Named("scroll").Stretch().With<ClipArea>().With<ScrollView>();
    return {view, *view};
}

} // namespace

Piece<Node> Group(Node& parent, Vec2 size)
{
    return Place(parent.AddChild().SetSize(size));
}

Piece<LineLayout> Row(Node& parent, float spacing)
{
    return Line(parent, LineLayout::Direction::Row, spacing, SizeFitter::Fit::Both);
}

Piece<LineLayout> Column(Node& parent, float spacing)
{
    return Line(parent, LineLayout::Direction::Column, spacing, SizeFitter::Fit::Both);
}

Piece<GridLayout> Grid(Node& parent, int columns, Vec2 cellSize, Vec2 spacing)
{
    const auto grid = Group(parent).With<GridLayout>();
    grid->columns = columns;
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    grid.With<SizeFitter>();
    return grid;
}

ScrollPiece Scroll(Node& parent, float spacing, float padding)
{
    auto scroll = Viewport(parent);
    scroll.content = Line(scroll, LineLayout::Direction::Column, spacing, SizeFitter::Fit::Height).Named("content");
    // Pivot and anchors hold the top edge, so the content grows downwards from a height of 0 as
    // the fitter sets it.
    scroll.content.Pivoted(0.5f, 1).AcrossTop(0)->padding = Insets::Sides(0, padding);
    scroll->content = scroll.content;
    return scroll;
}

ScrollPiece SideScroll(Node& parent, float spacing, float padding)
{
    auto scroll = Viewport(parent);
    scroll.content = Line(scroll, LineLayout::Direction::Row, spacing, SizeFitter::Fit::Width).Named("content");
    // Tied to the left edge at full height, so that the fitted width grows to the right.
    scroll.content.Pivoted(0, 0.5f).GetNode().SetAnchors({0, 0}, {0, 1});
    scroll.content->padding = Insets::Sides(padding, 0);
    scroll->content = scroll.content;
    scroll->horizontal = true;
    scroll->vertical = false;
    return scroll;
}

// `least` is applied last, and so wins over the maximum. With limits of 64 and 240, a preferred
// width of 30.2 becomes 31 and then 64, while 206.4 becomes 207.
Vec2 WidthFitter::Limit(Vec2 preferred) const
{
    // Rounded up, so that a text is never a hair too wide for its own box.
    const Vec2 capped = ContentSizeFitterWithMax::Limit({std::ceil(preferred.x), preferred.y});
    return {std::max(least, capped.x), capped.y};
}

} // namespace zelkor::skin
