#pragma once

#include "level/cells/CellView.h"

namespace zelkor {

class Image;
class Label;
class ShakeContainer;

/// A stone block that takes as many breaks as it shows. Each counts for the goal "rocks".
class CellNumberView : public CellWithItemView {
public:
    void SetCell(const std::string& newCellType, const std::string& newItem) override;
    void Break() override;
    /// Only a block that the line would take away lights up.
    void Highlight(bool value, const std::string& color) override;

    ShakeContainer* shaker = nullptr;
    Label* counterLabel = nullptr;
    Image* highlightImage = nullptr;
    Image* bgImage = nullptr;

    int counter = 1;

private:
    bool IsFragile() const { return counter < 2; }
};

} // namespace zelkor
