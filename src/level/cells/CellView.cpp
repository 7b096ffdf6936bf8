/*
 * Keeps the type and item of one square, and blanks both before a break destroys the node.
 */
#include "level/cells/CellView.h"

#include "engine/scene/Node.h"

namespace zelkor {

void CellView::SetCell(const std::string& newCellType, const std::string& newItem)
{
    cellType = newCellType;
    item = newItem;
}

void CellView::Break()
{
    ClearCell();
    Unload();
}

void CellView::ClearCell()
{
    cellType = " ";
    item.clear();
}

void CellView::Unload()
{
    GetNode().Destroy();
}

} // namespace zelkor
