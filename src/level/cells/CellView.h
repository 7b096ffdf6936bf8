#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

/// Shows what lies on one square of the board or of a piece, and does what happens when it breaks. By itself it is a
/// plain block of colour. Its node is one square large, with its pivot at the top left corner.
class CellView : public Component {
public:
    virtual void SetCell(const std::string& newCellType, const std::string& newItem);
    /// Afterwards `cellType` and `item` tell what is left of the square, even if the view has destroyed itself.
    virtual void Break();

    void ClearCell();
    void Unload();

    std::string cellType = " ";
    std::string item;
};

/// A view that shows by itself when its line is about to be completed, since a block of colour over it would hide what
/// it carries.
class CellWithItemView : public CellView {
public:
    virtual void Highlight(bool value, const std::string& color) = 0;
};

} // namespace zelkor
