#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "scheme/level/LevelData.h"

namespace zelkor {

class AvatarKeysGoal;
class GoalView;
class StarGoal;

/// A row of goal counters, made from the level screen's theme as children of its node. The level screen's own one
/// decides when the level is won; the goals window and the result windows have one for show.
class LevelGoals : public Component {
public:
    /// Picks the counters that are drawn for a window.
    static constexpr std::string_view kWindowPostfix = "_horizontal";

    /// A goal for which the theme has no counter is an error.
    void SetData(const std::vector<GoalData>& goalsData, float levelGoalMultiplier, bool completed,
                 std::string_view postfix);
    /// The first of that name, or null.
    GoalView* GetGoal(std::string_view name) const;
    /// Does nothing when the level has no such goal.
    void AddPoints(std::string_view name, int points);

    /// With `withFloatings`, items that are still flying count as landed.
    bool IsLevelComplete(bool withFloatings) const;
    /// However often it is asked in a frame, there is one check, on the next pass.
    void CheckLevelCompleteLater();
    void CheckLevelComplete();
    /// Asks the level screen's goals for that check, if there is a level screen.
    static void CheckRunningLevelLater();

    /// These count items in flight.
    std::vector<GoalData> GetGoalsProgress() const;
    /// Passes 100 when goals are overshot.
    int GetProgressPercent() const;
    int GetClassicScore() const;

    void CompleteAll();
    /// For the goals window: flies each counter onto its twin on the level screen.
    void AnimateToFieldGoals();
    bool IsAllVisible() const;
    void Clear();

    /// These are about the key and star counters. The field and the tray must be built first.
    void InitAdditional();
    void HideExtraGoals();
    void ShowExtraGoals(float delay);
    void ShowNow();

    /// Both optional.
    AvatarKeysGoal* keysGoal = nullptr;
    StarGoal* starGoal = nullptr;

    std::vector<GoalView*> goals;
    bool isInited = false;
};

} // namespace zelkor
