#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Image;
class LevelGoals;

/// Celebrates a level that was won, and leads on to the adventure menu by itself. It is shown with the goals' progress,
/// a std::vector<GoalData>.
class AdventureCompletePanel : public PanelBehaviour {
public:
    LevelGoals* goals = nullptr;
    Image* divider = nullptr;
    /// In seconds.
    float closeDelay = 3;

private:
    void OnShow(const PanelData& data) override;

    void WhenDelayEnded();
    void Continue();
};

} // namespace zelkor
