#pragma once

#include "level/cells/CellPrizeView.h"

namespace zelkor {

/// A key of the avatar event. It shows and counts only if that event ran when the level was opened.
class CellKeyView : public CellPrizeView {
public:
    void SetCell(const std::string& newCellType, const std::string& newItem) override;
    void Break() override;

    Node* key = nullptr;

private:
    void Land();
};

} // namespace zelkor
