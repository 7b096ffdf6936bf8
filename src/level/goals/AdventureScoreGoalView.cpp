/*
 * Ties the win to a moving bar: UpdateView sends the bar towards the score, and
 * IsAccomplished(false) reads the bar and not the number, so the end of its animation asks for a
 * level check. In the goals window AnimateFly hides the twin and waits, then Fly shrinks this
 * counter onto the twin's place, where land swaps the two.
 */
#include "level/goals/AdventureScoreGoalView.h"

#include "core/math/Easings.h"
#include "core/math/RNG.h"
#include "engine/scene/Node.h"
#include "level/LevelController.h"
#include "level/goals/LevelGoals.h"
#include "ui/components/ProgressBar.h"
#include "ui/flights/TransformTweenExtensions.h"

namespace zelkor {
namespace {

constexpr float kReadingTime = 1;
constexpr float kFlightBow = 0.1f;

} // namespace

void AdventureScoreGoalView::OnCreate()
{
    // The check that Add asks for can come while the bar is still moving and find the goal unmet.
    // Without this second one a filled bar would not end the level.
    progress->onAnimationComplete.Add(this, [] { LevelGoals::CheckRunningLevelLater(); });
}

void AdventureScoreGoalView::UpdateView(bool animate)
{
    progress->SetProgress(current, required, animate && !LevelController::skipAnimations);
}

bool AdventureScoreGoalView::IsAccomplished(bool withFloating) const
{
    return withFloating ? current >= required : progress->IsFilled();
}

void AdventureScoreGoalView::AnimateFly(GoalView& target, float /*delay*/)
{
    twin = target;
    target.Hide();
    Sequence(this).AppendInterval(kReadingTime).AppendCallback(this, &AdventureScoreGoalView::Fly);
}

void AdventureScoreGoalView::Fly()
{
    if (!twin)
        return;

    Lift(*content);
    const auto shrink = [this, endScale = ScaleToMatch(*content, *twin)](float share) {
        content->SetScale(Lerp(1.f, endScale, Clamp01(Easings::QuadIn(share))));
    };
    // The twin is tested again here, as it can go while the counter waits and flies.
    const auto land = [this] {
        Hide();
        if (twin)
            twin->Show();
    };
    const float wait = RNG::FloatRange(0.1f, 0.4f);
    const float time = RNG::FloatRange(0.6f, 1.3f);
    Sequence(this).AppendInterval(wait).Append(TransformTweenExtensions::DoFly2D(
        *content, twin->GetLandingSpot(), time, kFlightBow, 0, 0, {this, shrink}, {this, land}));
}

} // namespace zelkor
