/*
 * Fills in the floats' pictures and texts and moves them until they destroy themselves. The combo,
 * cheer and score floats share FloatUp, while the record banner has its own slide in and out; both
 * ways end in FloatComplete. Each float must already be placed in a running level when Show is
 * called, since the theme comes from the level panel and FloatUp starts from the node's position.
 */
#include "level/floats/Floats.h"

#include <fmt/core.h>

#include "core/math/Easings.h"
#include "engine/graphics/Image.h"
#include "engine/motion/Tween.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "ui/lang/Lang.h"

namespace zelkor {
namespace {

constexpr float kUnseenScale = 0.0001f;
constexpr float kPopTime = 0.2f;
constexpr float kFadeTime = 0.3f;

constexpr float kComboTime = 1;
constexpr float kComboRise = 75;
constexpr float kCheerTime = 2;
constexpr float kCheerRise = 150;
constexpr float kScoreTime = 1.7f;
constexpr float kScoreRise = 150;
/// Keeps the points clear of the cheer that starts at the same place.
constexpr float kScoreLift = 120;

constexpr float kSlideInTime = 1.2f;
constexpr float kSlideOutTime = 0.7f;

void ShowCheer(Image& image, std::string_view name)
{
    image.SetSprite(LevelPanel::instance->theme->GetCheerTheme(name).GetSprite(Lang::GetCode())).SetNativeSize();
}

} // namespace

// A cheer lasts 2 seconds: it pops to full size in the first 0.2, rises all the while, and fades
// from 1.7 on. `fadeDuration` must not exceed `duration`, or the fade would be inserted before the
// start.
void FloatBase::FloatUp(float duration, float fadeDuration, float delta, Ease ease)
{
    Node& node = GetNode();
    if (!group)
        group = &node.Get<AlphaGroup>();

    node.SetScale(kUnseenScale);
    Sequence(this)
        .Append(Tween::Scale(node, 1, kPopTime).SetEase(Ease::OutBack))
        .Join(Tween::MoveLocal(node, node.LocalPosition() + Vec2(0, delta), duration).SetEase(ease))
        .Insert(duration - fadeDuration, Tween::Fade(*group, 0, fadeDuration))
        .OnComplete(this, &FloatBase::FloatComplete);
}

void FloatBase::FloatComplete()
{
    GetNode().Destroy();
}

void ComboFloat::Show(int multiplier)
{
    ShowCheer(*comboImage, "combo");
    multiplierLabel->SetText(fmt::format("x{}", multiplier));
    multiplierLabel->SetColor(LevelPanel::instance->theme->GetComboColor(multiplier));
    // A multiplier of 1 shows the picture alone.
    multiplierLabel->GetNode().SetActive(multiplier > 1);
    FloatUp(kComboTime, kFadeTime, kComboRise, Ease::Linear);
}

void CheerFloat::Show(std::string_view message)
{
    ShowCheer(*image, message);
    FloatUp(kCheerTime, kFadeTime, kCheerRise, Ease::Linear);
}

void ScoreFloat::Show(int points)
{
    scoreLabel->SetText(fmt::format("+{}", points));
    // Must precede FloatUp, which reads the position to work out where the rise ends.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec2(0, kScoreLift));
    FloatUp(kScoreTime, kFadeTime, kScoreRise, Ease::Linear);
}

void RecordFloat::Show()
{
    ShowCheer(*image, "record");
    // Moves the banner out to the left at once, so that it does not show at the centre before the
    // first tick of the tween.
    SlideIn(0);
    Sequence(this)
        .Append(Tween::Value(this, 0, 1, kSlideInTime, [this](float share) { SlideIn(share); }).SetEase(Ease::Linear))
        .Append(Tween::Value(this, 0, 1, kSlideOutTime, [this](float share) { SlideOut(share); }).SetEase(Ease::Linear))
        .OnComplete(this, &RecordFloat::FloatComplete);
}

void RecordFloat::SlideIn(float share)
{
    // The easing is applied here, to the position alone, so the tween itself stays linear and the
    // tail shrinks evenly. Halfway through, the banner is already at about -31 of -1000, while the
    // tail has gone from 650 to 487.5.
    GetNode().SetLocalPosition({Lerp(-offset, 0.f, Clamp01(Easings::QuintOut(share))), 0});
    tail->SetWidth(Lerp(maxTailWidth, maxTailWidth / 2, share));
}

void RecordFloat::SlideOut(float share)
{
    GetNode().SetLocalPosition({offset * Clamp01(Easings::QuintIn(share)), 0});
    // Takes up the half width at which SlideIn left the tail.
    tail->SetWidth(Lerp(maxTailWidth / 2, maxTailWidth, share));
}

} // namespace zelkor
