/*
 * Keeps two values: `current` is the target, and `animatedCurrent` is what the bar shows on its
 * way there. SetProgress ends the old tweens, then either jumps to the target or lets Animate call
 * ShowValue and ShowCount at each step.
 */
#include "ui/components/ProgressBar.h"

#include <cmath>

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

constexpr float kLabelZoom = 1.2f;
constexpr float kFilledTolerance = 0.01f;

} // namespace

void ProgressBar::SetProgress(int value, int outOf, bool animate)
{
    total = outOf;
    // The upper bound is kept at 0 or more, since std::clamp needs bounds in order: a total of -5
    // gives 0.
    current = std::clamp(value, 0, std::max(total, 0));
    ShowCount(current);

    // Ended before any new value is shown, or the old tween would go on writing over it.
    fillTween.Kill();
    // A zoom that is cut short would leave the label large for good.
    if (zoomTween.IsActive())
        label->GetNode().SetScale(1);
    zoomTween.Kill();

    if (animate) {
        Animate();
        return;
    }
    ShowValue(float(current));
    onAnimationComplete.Fire();
}

ProgressBar& ProgressBar::SetKey(std::string id)
{
    if (label)
        label->Set(std::move(id));
    return *this;
}

float ProgressBar::GetProgress() const
{
    return std::max(minFill, total > 0 ? animatedCurrent / float(total) : 0);
}

float ProgressBar::GetFillAmount() const
{
    return fillBar->FillAmount();
}

bool ProgressBar::IsFilled() const
{
    // Judged by the shown value, so it stays false until the animation arrives. Out of 10, 9.995
    // counts as filled.
    return std::abs(animatedCurrent - float(total)) < kFilledTolerance;
}

void ProgressBar::Animate()
{
    const float time = std::max(minAnimationSpeed, std::abs(GetProgress() - GetFillAmount()) * fullBarAnimationSpeed);
    fillTween = Tween::Value(this, animatedCurrent, float(current), time, [this](float value) {
        ShowValue(value);
        // Rounded up, so a bar at 2.1 on its way to 3 already reads 3.
        ShowCount(int(std::ceil(value)));
    });
    fillTween.OnComplete(this, [this] { onAnimationComplete.Fire(); });

    if (label)
        zoomTween = Tween::Scale(label->GetNode().SetScale(kLabelZoom), 1, time);
}

void ProgressBar::ShowValue(float value)
{
    animatedCurrent = value;
    if (isStretched)
        fillBar->GetNode().SetWidth(fullWidth * Clamp01(GetProgress()));
    else
        fillBar->SetFillAmount(GetProgress());
}

void ProgressBar::ShowCount(int count)
{
    if (label && label->key)
        label->Add("current", count).Add("total", total).Render();
}

} // namespace zelkor
