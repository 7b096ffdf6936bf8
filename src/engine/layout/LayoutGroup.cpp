/*
 * Measures the active children of a node and places them as a line or a grid. Each Apply takes the
 * padding off PreferredSize to get the block of children, has TopLeftOf align it, and steps on
 * from that corner. Both go by Members, so they count the same children in the same order. Y
 * points up, so later rows have lower values.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/scene/Node.h"

namespace zelkor {

// This invalidates every Layout on the node, so it covers both this group and a SizeFitter beside
// it.
void LayoutGroup::OnChildrenChanged()
{
    PreferredSizeChanged(GetNode());
}

std::vector<Node*> LayoutGroup::Members() const
{
    std::vector<Node*> members;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActive() && !child->Find<IgnoreLayout>())
            members.push_back(child.get());
    }
    return members;
}

Vec2 LayoutGroup::PaddingSize() const
{
    return {padding.left + padding.right, padding.top + padding.bottom};
}

Vec2 LayoutGroup::TopLeftOf(Vec2 blockSize) const
{
    const Rect area = GetNode().LocalRect();
    const Vec2 spare = area.Size() - PaddingSize() - blockSize;
    // In an area from (0, 0) to (100, 100) without padding, a centred block of 40 by 20 leaves
    // (60, 80) spare, and its corner is (0, 20) + (30, 40) = (30, 60). Spare room is negative when
    // the block is too large, which then sticks out according to the alignment.
    return area.min + Vec2(padding.left, padding.bottom + blockSize.y) + spare * alignment;
}

void LayoutGroup::PlaceTopLeft(Node& child, Vec2 corner)
{
    const Rect own = child.LocalRect();
    child.SetLocalPosition(corner - Vec2(own.min.x, own.max.y));
}

Vec2 LineLayout::PreferredSize() const
{
    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    Vec2 size(0);
    float gap = 0;
    for (const Node* member : Members()) {
        // The gap is 0 for the first member and the spacing from then on, so three members of 10
        // with a spacing of 5 make 40.
        size[along] += std::exchange(gap, spacing) + member->Size()[along];
        size[across] = std::max(size[across], member->Size()[across]);
    }
    return size + PaddingSize();
}

void LineLayout::Apply()
{
    const Vec2 start = TopLeftOf(PreferredSize() - PaddingSize());
    float travelled = 0;
    for (Node* member : Members()) {
        const Vec2 size = member->Size();
        // Across the line each member is aligned by its own size; along it, the block is aligned
        // as a whole.
        const Vec2 alone = TopLeftOf(size);
        const bool isRow = direction == Direction::Row;
        PlaceTopLeft(*member, isRow ? Vec2(start.x + travelled, alone.y) : Vec2(alone.x, start.y - travelled));
        travelled += (isRow ? size.x : size.y) + spacing;
    }
}

int GridLayout::ColumnCount() const
{
    // One spacing is added because n cells have only n - 1 gaps: a width of 320 with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3 columns.
    const float room = GetNode().Size().x - PaddingSize().x + spacing.x;
    return columns > 0 ? columns : std::max(1, int(room / std::max(cellSize.x + spacing.x, 1.0f)));
}

Vec2 GridLayout::PreferredSize() const
{
    const int count = int(Members().size());
    const int perRow = ColumnCount();
    // Rows are rounded up: 7 children at 3 to a row need (7 + 2) / 3 = 3. With no children the
    // size below would be minus the spacing, hence the maximum with 0.
    const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    return glm::max(cells * (cellSize + spacing) - spacing, Vec2(0)) + PaddingSize();
}

void GridLayout::Apply()
{
    const Vec2 start = TopLeftOf(PreferredSize() - PaddingSize());
    const int perRow = ColumnCount();
    int index = 0;
    for (Node* member : Members()) {
        const Vec2 cell(index % perRow, -(index / perRow));
        // The size is set first, since PlaceTopLeft reads the child's rectangle.
        PlaceTopLeft(member->SetSize(cellSize), start + cell * (cellSize + spacing));
        ++index;
    }
}

} // namespace zelkor
