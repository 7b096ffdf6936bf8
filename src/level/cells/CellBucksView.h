#pragma once

#include "level/cells/CellPrizeView.h"

namespace zelkor {

class GoalView;

/// A buck. It shows and counts only on a bonus level.
class CellBucksView : public CellPrizeView {
public:
    void SetCell(const std::string& newCellType, const std::string& newItem) override;
    void Break() override;

    Node* bucksIcon = nullptr;

private:
    void Land(GoalView& goal);
};

} // namespace zelkor
