/*
 * Runs a block's entrances by driving tweens from 0 to 1 and turning each rate into alpha, offset
 * or scale through a UIAnimationState. Show activates the node, saves every target's resting state
 * and then plays; OnEnable leads to the same path when the flag is set. Stop, reached from
 * OnDisable, kills the tween and restores the rest state.
 */
#include "ui/motion/AnimatedBlock.h"

#include "engine/scene/Node.h"
#include "ui/motion/UIAnimationState.h"

namespace zelkor {
namespace {

constexpr float kRiseHeight = 128;
constexpr float kStartScale = 0.05f;

void Step(UIAnimationState& state, Animation animation, float rate)
{
    if (animation != Animation::ScalePunch)
        state.SetAlpha(rate);
    // The offset shrinks to zero as the rate grows: at 0.5 OutQuad gives 0.75, so the node sits at
    // -128 * 0.25 = -32.
    if (animation == Animation::FadeInFromBottom)
        state.SetOffset(0, -kRiseHeight * (1 - Eased(Ease::OutQuad, rate)));
    if (animation == Animation::FadeInWithScale || animation == Animation::ScalePunch)
        state.SetScale(Lerp(kStartScale, 1.0f, rate));
}

} // namespace

BlockAnimation::BlockAnimation(Node& target, Animation animation, float delay, float duration)
    : target(target), animation(animation), delay(delay), duration(duration)
{
}

void BlockAnimation::SaveState()
{
    if (state || !target)
        return;
    state = std::make_shared<UIAnimationState>();
    state->SaveState(*target);
}

void BlockAnimation::Play()
{
    if (!target)
        return;

    SaveState();
    // A replay drops the running tween but keeps the first saved state, so a half-played pose is
    // never taken for the resting one.
    tween.Kill();
    // The step holds its own share of the state, so it does not depend on this object, which may
    // move within its vector.
    const auto step = [state = state, kind = animation](float rate) { Step(*state, kind, rate); };
    tween = Tween::Value(target.Get(), 0, 1, duration, step);
    tween.SetDelay(delay).OnComplete(target.Get(), [state = state] { state->Reset(); });
    // OutBack overshoots 1 before settling, so the punch swells past full size. The other kinds go
    // transparent at once, or they would show at rest during the delay.
    if (animation == Animation::ScalePunch)
        tween.SetEase(Ease::OutBack);
    else
        state->SetAlpha(0);
}

void BlockAnimation::Stop()
{
    tween.Kill();
    if (state)
        state->Reset();
}

void AnimatedBlock::Show(bool)
{
    // Otherwise the activation would play them too.
    const bool playsOnActive = std::exchange(showOnActive, false);
    GetNode().SetActive(true);
    showOnActive = playsOnActive;

    // All are noted before any plays, since two may share a target.
    for (BlockAnimation& each : animations)
        each.SaveState();
    for (BlockAnimation& each : animations)
        each.Play();
}

void AnimatedBlock::Hide()
{
    GetNode().SetActive(false);
}

// Entrances overlap, so this is the latest end and not a sum: 0 + 0.5 and 0.2 + 0.4 give 0.6. No
// animations give 0.
float AnimatedBlock::GetTotalTime() const
{
    float total = 0;
    for (const BlockAnimation& each : animations)
        total = std::max(total, each.delay + each.duration);
    return total;
}

void AnimatedBlock::OnEnable()
{
    if (showOnActive)
        Show();
}

void AnimatedBlock::OnDisable()
{
    for (BlockAnimation& each : animations)
        each.Stop();
}

} // namespace zelkor
