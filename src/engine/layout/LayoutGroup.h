#pragma once

#include <vector>

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"

namespace zelkor {

/// Keeps its node out of the parent's row, column or grid.
class IgnoreLayout : public Component {};

/// Places the active children of its node, in their order and at their own sizes. Scale and rotation play no part, so
/// a child can be animated in place. Set the fields in the template, or call Invalidate.
class LayoutGroup : public Layout, public LayoutElement {
public:
    Insets padding;
    /// Where spare room leaves the children: (0, 1) is the top left, (0.5, 0.5) the centre.
    Vec2 alignment{0.5f, 0.5f};

protected:
    void OnChildrenChanged() override;

    std::vector<Node*> Members() const;
    Vec2 PaddingSize() const;
    /// The top left corner of a block of that size, aligned within the node.
    Vec2 TopLeftOf(Vec2 blockSize) const;
    static void PlaceTopLeft(Node& child, Vec2 corner);
};

/// A row from left to right, or a column from top to bottom.
class LineLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    explicit LineLayout(Direction direction, float spacing = 0) : spacing(spacing), direction(direction) {}

    float spacing;

    Vec2 PreferredSize() const override;

private:
    void Apply() override;

    Direction direction;
};

/// Equal cells, filled row by row from the top left. Each child takes the size of a cell.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// 0 takes as many as fit.
    int columns = 0;

    Vec2 PreferredSize() const override;

private:
    void Apply() override;
    int ColumnCount() const;
};

} // namespace zelkor
