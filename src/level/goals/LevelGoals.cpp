/*
 * Builds a row of counters from goal data and answers for the row as a whole. When points land, a
 * counter calls CheckRunningLevelLater, which finds the level screen's row; that row gathers the
 * requests into one CheckLevelComplete, and this ends the level if all goals and the key counter
 * agree. The order of goals matters: AnimateToFieldGoals pairs two rows by index, and
 * GetClassicScore reads the first. The key and star counters stand outside that list and have
 * their own calls.
 */
#include "level/goals/LevelGoals.h"

#include <algorithm>

#include "core/time/DelayedCall.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/goals/AvatarKeysGoal.h"
#include "level/goals/GoalView.h"
#include "level/goals/StarGoal.h"

namespace zelkor {
namespace {

/// Seconds from one counter's leaving the goals window to the next one's.
constexpr float kFlightStagger = 0.2f;

// A score that requires nothing is the classic one and gets another counter. All names that start
// with "gem_" share one, so with the window postfix they look up "gem_horizontal".
std::string TemplateName(const GoalData& goal)
{
    if (goal.name == "score" && goal.required == 0)
        return "classic_score";
    return goal.name->starts_with("gem_") ? "gem" : *goal.name;
}

} // namespace

void LevelGoals::SetData(const std::vector<GoalData>& goalsData, float levelGoalMultiplier, bool completed,
                         std::string_view postfix)
{
    for (const GoalData& goal : goalsData) {
        const GoalTheme& look = LevelPanel::instance->theme->GetGoalTheme(TemplateName(goal).append(postfix));
        auto& view = look.view.Instantiate<GoalView>(GetNode());
        view.SetData(goal, levelGoalMultiplier, completed);
        goals.push_back(&view);
    }
    // Without this flag a row that is not filled yet would count as complete, since all_of is true
    // for an empty list.
    isInited = true;
}

GoalView* LevelGoals::GetGoal(std::string_view name) const
{
    const auto found = std::ranges::find(goals, name, &GoalView::goalName);
    return found != goals.end() ? *found : nullptr;
}

void LevelGoals::AddPoints(std::string_view name, int points)
{
    if (GoalView* goal = GetGoal(name))
        goal->Add(points, false);
}

bool LevelGoals::IsLevelComplete(bool withFloatings) const
{
    const auto isReached = [=](const GoalView* goal) { return goal->IsAccomplished(withFloatings); };
    // The star counter is left out on purpose of the rule that it never holds up the win, while a
    // missing key counter counts as met.
    return isInited && std::ranges::all_of(goals, isReached) && (!keysGoal || keysGoal->IsAccomplished(withFloatings));
}

void LevelGoals::CheckLevelCompleteLater()
{
    // Here the level can end inside the call, so callers must have their counts up to date before
    // they ask.
    if (LevelController::skipAnimations) {
        CheckLevelComplete();
        return;
    }
    // Taking back the pending call first is what keeps it to a single check.
    DelayedCall::Remove(this, &LevelGoals::CheckLevelComplete);
    DelayedCall::Once(this, &LevelGoals::CheckLevelComplete);
}

void LevelGoals::CheckLevelComplete()
{
    if (LevelPanel::instance && IsLevelComplete(false))
        LevelPanel::instance->CompleteLevel();
}

void LevelGoals::CheckRunningLevelLater()
{
    if (LevelPanel::instance)
        LevelPanel::instance->goals->CheckLevelCompleteLater();
}

std::vector<GoalData> LevelGoals::GetGoalsProgress() const
{
    std::vector<GoalData> progress;
    progress.reserve(goals.size());
    // The required count goes out with the multiplier already applied.
    for (const GoalView* goal : goals)
        progress.push_back({goal->goalName, goal->GetTotalPoints(), goal->required});
    return progress;
}

int LevelGoals::GetProgressPercent() const
{
    // In 64 bits, as points * 100 would overflow an int from about 21.5 million points.
    std::int64_t points = 0;
    std::int64_t required = 0;
    for (const GoalView* goal : goals) {
        points += goal->GetTotalPoints();
        required += goal->required;
    }
    // Sums over the whole row, so a surplus in one goal hides a lack in another: 20 of 40 and 40
    // of 20 give 60 of 60, which is 100 percent with the first goal unmet.
    return required != 0 ? int(points * 100 / required) : 0;
}

int LevelGoals::GetClassicScore() const
{
    // Throws if the row is empty, so SetData must have run with at least one goal.
    return goals.at(0)->GetTotalPoints();
}

void LevelGoals::CompleteAll()
{
    for (GoalView* goal : goals)
        goal->Complete();
    CheckLevelCompleteLater();
}

void LevelGoals::AnimateToFieldGoals()
{
    // The rows may differ in length, and counters without a partner stay where they are. The third
    // counter is given a delay of 0.4 seconds.
    const auto& twins = LevelPanel::instance->goals->goals;
    for (std::size_t i = 0; i < std::min(goals.size(), twins.size()); ++i)
        goals[i]->AnimateFly(*twins[i], float(i) * kFlightStagger);
}

bool LevelGoals::IsAllVisible() const
{
    // A twin that still waits for its counter to land is hidden and makes this false. An empty row
    // gives true.
    return std::ranges::all_of(goals, [](const GoalView* goal) { return goal->content->IsActive(); });
}

void LevelGoals::Clear()
{
    for (GoalView* goal : goals)
        goal->Clear();
}

void LevelGoals::InitAdditional()
{
    if (keysGoal)
        keysGoal->Init();
    if (starGoal)
        starGoal->Init();
}

void LevelGoals::HideExtraGoals()
{
    if (keysGoal)
        keysGoal->Hide();
    if (starGoal)
        starGoal->Hide();
}

void LevelGoals::ShowExtraGoals(float delay)
{
    // HideExtraGoals doesn't take this call back, so hide first and then ask for the delayed show.
    DelayedCall::Once(this, &LevelGoals::ShowNow, Seconds(delay));
}

void LevelGoals::ShowNow()
{
    if (keysGoal)
        keysGoal->Show();
    if (starGoal)
        starGoal->Show();
}

} // namespace zelkor
