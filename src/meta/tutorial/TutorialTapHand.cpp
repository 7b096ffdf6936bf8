/*
 * Places the hand at the given offset and swings it by animationOffset and back, one second for
 * both strokes, until Clear.
 */
#include "meta/tutorial/TutorialTapHand.h"

#include "engine/scene/Node.h"

namespace zelkor {

void TutorialTapHand::Init(float x, float y)
{
    constexpr float kStrokeTime = 0.5f;
    offset = {x, y};
    hand->SetLocalPosition(offset);
    animationTween = Sequence(this);
    animationTween.Append(Tween::MoveLocal(*hand, offset + animationOffset, kStrokeTime))
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

} // namespace zelkor
