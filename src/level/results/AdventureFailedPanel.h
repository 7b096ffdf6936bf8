#pragma once

#include <vector>

#include "scheme/level/LevelData.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Image;
class LevelGoals;

/// Shows the goals of a level that was lost, and leads into that level again.
class AdventureFailedPanel : public PanelBehaviour {
public:
    static void Show(std::vector<GoalData> goals, float levelGoalMultiplier);

    TapHandler* retryBtn = nullptr;
    LevelGoals* goals = nullptr;
    Image* divider = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;

    void WhenRetry();
};

} // namespace zelkor
