/*
 * Records a node's scale, alpha and place, applies changes relative to them, and restores them on
 * Reset. SaveState must come first, since the setters use the target and group it stores. The
 * place is read later, when an offset is first asked for.
 */
#include "ui/motion/UIAnimationState.h"

#include "engine/layout/Layout.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"

namespace zelkor {

void UIAnimationState::SaveState(Node& node)
{
    target = node;
    localScale = node.Scale();
    place.reset();
    sourceGroup = node.Find<AlphaGroup>();
    animationGroup = sourceGroup ? sourceGroup : &node.Add<AlphaGroup>();
    alpha = animationGroup->alpha;
    // A group added here stays off while the node rests; SetAlpha switches it on and Reset off
    // again.
    if (!sourceGroup)
        animationGroup->SetEnabled(false);
}

void UIAnimationState::Reset()
{
    if (!target)
        return;

    animationGroup->alpha = alpha;
    if (!sourceGroup)
        animationGroup->SetEnabled(false);
    target->SetScale(localScale);
    // Emptying the place makes the next offset measure the node afresh.
    if (const auto resting = std::exchange(place, {}))
        target->SetOffsets(resting->offsetMin, resting->offsetMax).SetPosition(resting->position);
}

void UIAnimationState::SetScale(float relativeScale)
{
    target->SetScale(localScale * relativeScale);
}

void UIAnimationState::SetAlpha(float relativeAlpha)
{
    if (!target)
        return;
    animationGroup->SetEnabled(true);
    // Relative to the saved alpha: 0.5 on a node that rests at 0.8 gives 0.4.
    animationGroup->alpha = Clamp01(relativeAlpha) * alpha;
}

void UIAnimationState::SetOffset(float dx, float dy)
{
    target->SetPosition(RestingPlace().position + Vec2(dx, dy));
}

void UIAnimationState::SetOffsets(float left, float right, float top, float bottom)
{
    const Place& resting = RestingPlace();
    target->SetOffsets(resting.offsetMin + Vec2(left, bottom), resting.offsetMax - Vec2(right, top));
}

const UIAnimationState::Place& UIAnimationState::RestingPlace()
{
    if (!place) {
        // Pending layout is applied first, or the place noted could be one the node is about to
        // leave.
        Layout::ApplyAll();
        place = Place{target->Position(), target->OffsetMin(), target->OffsetMax()};
    }
    return *place;
}

} // namespace zelkor
