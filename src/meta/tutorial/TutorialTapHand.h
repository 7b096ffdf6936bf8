#pragma once

#include "engine/base/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

/// The hand that taps at a control, to and fro, for as long as the tutorial waits for it.
class TutorialTapHand : public Component {
public:
    void Init(float x, float y);
    void Clear() { animationTween.Kill(); }

    Node* hand = nullptr;
    /// How far the hand moves.
    Vec2 animationOffset{0, 0};

private:
    Vec2 offset{0, 0};
    Sequence animationTween;
};

} // namespace zelkor
