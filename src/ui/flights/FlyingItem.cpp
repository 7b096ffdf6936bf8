/*
 * Builds one sequence of an optional hop, a wait and a curved flight, and dresses each step of the
 * flight. DoFly2D moves the node and then calls Step with the eased value, from which shadow,
 * fade, scale and rotation are worked out. The hop has no such handler, so the looks change only
 * during the flight itself.
 */
#include "ui/flights/FlyingItem.h"

#include <cmath>

#include "core/math/Easings.h"
#include "core/math/RNG.h"
#include "core/utils/VectorExtensions.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/flights/TransformTweenExtensions.h"

namespace zelkor {

using TransformTweenExtensions::DoFly2D;

Sequence FlyingItem::Fly(Node& from, const Node& to, Handler<> arrivalHandler)
{
    GetNode().SetWorldPosition(from.WorldPosition());
    Sequence sequence(&from);
    if (drop)
        sequence.Append(Drop(from)).AppendInterval(dropWaitTime);

    // `previous` lives in the closure from step to step, so each call gets the distance moved
    // since the last one, which Turn needs for its heading.
    auto step = [this, &from, previous = from.Position(), startAlpha = item ? item->Alpha() : 1](float value) mutable {
        Step(value, from.Position() - std::exchange(previous, from.Position()), startAlpha);
    };
    // The destination is fixed here, but the start is read at the flight's first step, so the
    // curve begins where the hop ended.
    Tween flight = DoFly2D(from, to, duration, powerPerpendicular, powerDirection, sideK, {this, step}, arrivalHandler);
    return sequence.Append(flight.SetEase(easing));
}

Tween FlyingItem::Drop(Node& from) const
{
    const Vec2 hop = VectorExtensions::Rotate2D({dropDistance, 0}, RNG::FloatRange(0, 360));
    return DoFly2D(from, from.LocalPosition() + hop, dropTime, powerPerpendicular, powerDirection, sideK);
}

void FlyingItem::Step(float value, Vec2 motion, float startAlpha)
{
    const float progress = Clamp01(value);
    const float height = Clamp01(Easings::PunchParabola(value));
    if (shadow) {
        shadow->SetAlpha(Lerp(maxAlpha, minAlpha, height));
        shadow->GetNode().SetLocalPosition(shadowDistance * height);
    }
    // With a fadeSpeed of 1.4 the fade is complete at a value of about 0.71, well before landing.
    if (item && fade)
        item->SetAlpha(Lerp(startAlpha, fadeAlpha, Clamp01(fadeSpeed * value)));
    if (scale) {
        Node& scaled = scaleContainer ? *scaleContainer : GetNode();
        // Halfway, with the default scales, this is 0.75 times punchScaleK.
        scaled.SetScale(Lerp(startScale, finishScale, progress) * Lerp(1.0f, punchScaleK, height));
    }
    if (rotation)
        Turn(progress, motion);
}

void FlyingItem::Turn(float progress, Vec2 motion)
{
    if (snapToDirection) {
        const Vec2 heading = Normalized(motion);
        rotationAngle = Degrees(std::atan2(heading.y, heading.x));
    } else {
        rotationAngle += Scene::DeltaTime() * Lerp(startRotation, endRotation, progress);
    }

    // The parts share one absolute angle, and those that are null are skipped.
    for (Node* part : {shadow ? &shadow->GetNode() : nullptr, item ? &item->GetNode() : nullptr, itemTransform}) {
        if (part)
            part->SetRotation(rotationAngle);
    }
}

} // namespace zelkor
