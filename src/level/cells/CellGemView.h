#pragma once

#include "level/cells/CellPrizeView.h"

namespace zelkor {

class GoalView;

/// A gem. On a level that has no goal for it, it breaks like any block.
class CellGemView : public CellPrizeView {
public:
    void Break() override;

    /// The goal that it serves, such as "gem_red".
    std::string goalName;
    Node* gem = nullptr;

private:
    void Land(GoalView& goal);
};

} // namespace zelkor
