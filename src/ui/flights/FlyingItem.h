#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

class Image;

/// A picture that flies to its counter on a curve, and may drop first, cast a shadow, shrink, fade and spin on the way.
/// Times are in seconds and angles in degrees; every pointer is optional.
class FlyingItem : public Component {
public:
    /// Flies `from`, as a rule its own node, to where `to` stands now. Destroying `from` ends it without an arrival.
    Sequence Fly(Node& from, const Node& to, Handler<> arrivalHandler = {});

    Image* item = nullptr;
    /// A further part that turns with the item.
    Node* itemTransform = nullptr;

    /// Furthest off and faintest in the middle of the flight.
    Image* shadow = nullptr;
    Vec2 shadowDistance{80, -80};
    float maxAlpha = 0.4f;
    float minAlpha = 0.09f;

    float duration = 1;
    Ease easing = Ease::Linear;
    /// The shape of the curve, as for DoFly2D.
    float powerPerpendicular = 0.2f;
    float powerDirection = 0.2f;
    int sideK = -1;

    bool rotation = false;
    /// The speeds of the spin, a second.
    float startRotation = 70;
    float endRotation = 210;
    float rotationAngle = 0;
    /// Points along its way instead of spinning.
    bool snapToDirection = false;

    bool scale = true;
    /// What is scaled; its own node when null.
    Node* scaleContainer = nullptr;
    float startScale = 1;
    float finishScale = 0.5f;
    /// A further factor in the middle of the flight.
    float punchScaleK = 1;

    bool fade = false;
    float fadeAlpha = 0;
    /// Relative to the flight.
    float fadeSpeed = 1.4f;

    /// First hops a little way in a random direction, and waits there.
    bool drop = false;
    float dropDistance = 50;
    float dropTime = 0.5f;
    float dropWaitTime = 1;

private:
    Tween Drop(Node& from) const;
    void Step(float value, Vec2 motion, float startAlpha);
    void Turn(float progress, Vec2 motion);
};

} // namespace zelkor
