#pragma once

#include <vector>

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "level/goals/LevelGoals.h"

namespace zelkor {

/// Fills the goals of a window, whose divider shows only beside more than one.
inline void FillGoals(LevelGoals& goals, Image& divider, const std::vector<GoalData>& goalsData, float multiplier,
                      bool completed)
{
    goals.SetData(goalsData, multiplier, completed, LevelGoals::kWindowPostfix);
    divider.GetNode().SetActive(goalsData.size() > 1);
}

} // namespace zelkor
