/*
 * Draws a goal as a picture with one of three things on it: the count, the mark for reached, or,
 * in a result, the mark for missed. In the goals window the counter pops up, rests, jumps and
 * flies to its hidden twin: AnimateFly schedules Fly, Fly appends MakeFlight, and Land shows the
 * twin. The picture itself moves as container, with tint sliding out from under it as a shadow
 * while it is in the air.
 */
#include "level/goals/CounterGoalView.h"

#include "app/Application.h"
#include "core/math/Easings.h"
#include "core/math/RNG.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/services/Haptics.h"
#include "engine/text/Label.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/goals/CounterPulse.h"
#include "ui/audio/SoundCfg.h"
#include "ui/flights/TransformTweenExtensions.h"

namespace zelkor {
namespace {

constexpr float kFadeInTime = 0.3f;

constexpr float kUnseenScale = 0.0001f;
constexpr float kPopTime = 0.2f;
constexpr float kReadingTime = 1;
constexpr float kFadeOutTime = 0.2f;
constexpr float kJumpTime = 0.3f;
constexpr float kFlightTime = 0.7f;
constexpr float kAirborneScale = 1.2f;
constexpr Vec2 kAirborneShadow{50, -50};

} // namespace

void CounterGoalView::UpdateView(bool animate)
{
    const bool isReached = current >= required;
    // The count is set even when hidden, and the three lines below keep exactly one of the parts
    // active.
    label->SetText(std::to_string(GetShownCount()));
    label->GetNode().SetActive(!isReached && !completed);
    complete->SetActive(isReached);
    failed->SetActive(!isReached && completed);

    if (!animate || LevelController::skipAnimations)
        return;
    Haptics::Play(Haptic::Light);
    // Two pulses would fight over the same scale. The new one starts from 1, so a pulse cut short
    // leaves nothing behind.
    zoomTween.Kill();
    zoomTween = PulseCounter(this, [this](float scale) {
        label->GetNode().SetScale(scale);
        complete->SetScale(scale);
    });
}

void CounterGoalView::Show()
{
    GoalView::Show();
    Tween::Fade(label->SetAlpha(0), 1, kFadeInTime);
    Tween::Fade(completeMark->SetAlpha(0), 1, kFadeInTime);
}

void CounterGoalView::AnimateFly(GoalView& target, float delay)
{
    // The twin is hidden now and not at take-off, or the same counter would be seen twice. A
    // counter with a delay of 0.4 pops until 0.6 and leaves at 1.6 seconds.
    twin = target;
    target.Hide();
    container->SetScale(kUnseenScale);
    Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::Scale(*container, 1, kPopTime))
        .AppendInterval(kReadingTime)
        .AppendCallback(this, &CounterGoalView::Fly);
}

void CounterGoalView::Fly()
{
    // MakeFlight below uses the twin without a test of its own and relies on this one.
    if (!twin)
        return;

    Lift(*container);
    const Vec2 jump{RNG::FloatRange(-30, 30), -RNG::FloatRange(70, 130)};
    Sequence(this)
        .Append(Tween::Fade(*label, 0, kFadeOutTime))
        .Append(Tween::Fade(*completeMark, 0, kFadeOutTime))
        .Join(Tween::Scale(*container, kAirborneScale, kJumpTime))
        .Join(Tween::MoveLocal(tint->GetNode(), kAirborneShadow, kJumpTime))
        .Join(Tween::MoveLocal(*container, container->LocalPosition() + jump, kJumpTime).SetEase(Ease::OutBack))
        .AppendInterval(RNG::FloatRange(0.1f, 0.4f))
        .Append(MakeFlight());
}

// Runs while Fly is still building its sequence, before the jump has moved anything. The end scale
// is right all the same, since ScaleToMatch measures the container's parent and not the container.
Tween CounterGoalView::MakeFlight()
{
    // Takes over from where the jump ends, at kAirborneScale and with the full shadow offset, so
    // there is no jerk. For an end scale of 0.8, a share of 0.5 gives a scale of 1.1 and a shadow
    // at (25, -25).
    const auto descend = [this, endScale = ScaleToMatch(*container, *twin)](float share) {
        container->SetScale(Lerp(kAirborneScale, endScale, Clamp01(Easings::QuadIn(share))));
        tint->GetNode().SetLocalPosition(kAirborneShadow * (1 - share));
    };
    const float bow = 0.4f * RNG::FloatRandom();
    const float lead = 0.6f * RNG::FloatRandom();
    return TransformTweenExtensions::DoFly2D(*container, twin->GetLandingSpot(), kFlightTime, bow, lead, 0,
                                             {this, descend}, {this, &CounterGoalView::Land})
        .SetEase(Ease::InQuad);
}

void CounterGoalView::Land()
{
    Application::snd().gemFlyComplete.PlayEffect();
    container->SetActive(false);
    if (twin)
        twin->Show();
}

void GemGoalView::SetData(const GoalData& goalData, float levelGoalMultiplier, bool isResult)
{
    // The pictures come from the level screen's theme, so a LevelPanel must exist even when the
    // counter is made for a window.
    const GemTheme& gem = LevelPanel::instance->theme->GetGemTheme(goalData.name);
    icon->SetSprite(gem.uiView);
    tint->SetSprite(gem.mask);
    CounterGoalView::SetData(goalData, levelGoalMultiplier, isResult);
}

} // namespace zelkor
